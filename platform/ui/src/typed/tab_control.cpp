#include "platform/ui/typed/tab_control.h"

#include "platform/ui/dialog.h"

namespace platform::ui {

TabControl::TabControl(WindowHandle window) : TypedControl(window, tab_control::kClassName) {}

TabControl::TabControl(WindowHandle dialog, int id) : TabControl(DialogItem(dialog, id)) {}

int TabControl::itemCount() const { return static_cast<int>(send(tab_control::GetItemCount, 0, 0, 0)); }

std::optional<tab_control::Item> TabControl::item(int index) const {
  return askRecord<tab_control::Item>(tab_control::GetItem, IndexParam(index));
}

int TabControl::insertItem(int index, const tab_control::Item& item) const {
  return static_cast<int>(send(tab_control::InsertItem, IndexParam(index), PointerParam(&item), -1));
}

std::optional<Rect> TabControl::itemRect(int index) const {
  return askRecord<Rect>(tab_control::GetItemRect, IndexParam(index));
}

int TabControl::select(int index) const {
  return static_cast<int>(send(tab_control::SetCurrentSelection, IndexParam(index), 0, -1));
}

}  // namespace platform::ui
