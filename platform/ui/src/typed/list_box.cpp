#include "platform/ui/typed/list_box.h"

#include "platform/ui/controls/list_box.h"
#include "platform/ui/dialog.h"

namespace platform::ui {

namespace {

constexpr ItemList::Messages kListBoxMessages{
    .addString = list_box::AddString,
    .insertString = list_box::InsertString,
    .deleteString = list_box::DeleteString,
    .resetContent = list_box::ResetContent,
    .getCount = list_box::GetCount,
    .getSelection = list_box::GetCurrentSelection,
    .setSelection = list_box::SetCurrentSelection,
    .getText = list_box::GetText,
    .getTextLength = list_box::GetTextLength,
    .getItemData = list_box::GetItemData,
    .setItemData = list_box::SetItemData,
    .findString = list_box::FindString,
    .findStringExact = list_box::FindStringExact,
    .selectString = list_box::SelectString,
};

}  // namespace

ListBox::ListBox(WindowHandle window) : ItemList(window, list_box::kClassName, kListBoxMessages) {}

ListBox::ListBox(WindowHandle dialog, int id) : ListBox(DialogItem(dialog, id)) {}

bool ListBox::setTabStops(std::span<const int> stops) const {
  return send(list_box::SetTabStops, stops.size(), PointerParam(stops.data()), 0) != 0;
}

bool ListBox::setItemHeight(int index, int height) const {
  return send(list_box::SetItemHeight, IndexParam(index), height, list_box::Error) != list_box::Error;
}

int ListBox::itemHeight(int index) const {
  return static_cast<int>(send(list_box::GetItemHeight, IndexParam(index), 0, list_box::Error));
}

std::optional<Rect> ListBox::itemRect(int index) const {
  return askRecord<Rect>(list_box::GetItemRect, IndexParam(index));
}

}  // namespace platform::ui
