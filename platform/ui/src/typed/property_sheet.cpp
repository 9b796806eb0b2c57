#include "platform/ui/typed/property_sheet.h"

#include "platform/ui/controls/property_sheet.h"
#include "platform/ui/dialog.h"

namespace platform::ui {

PropertySheet::PropertySheet(WindowHandle window) : TypedControl(window, property_sheet::kClassName) {}

PropertySheet::PropertySheet(WindowHandle dialog, int id) : PropertySheet(DialogItem(dialog, id)) {}

int PropertySheet::currentPage() const { return static_cast<int>(send(property_sheet::GetCurrentPage, 0, 0, -1)); }

bool PropertySheet::setCurrentPage(int index) const {
  return send(property_sheet::SetCurrentPage, IndexParam(index), 0, 0) != 0;
}

WindowHandle PropertySheet::pageWindow(int index) const {
  return HandleFromParam<WindowHandle>(send(property_sheet::GetPageWindow, IndexParam(index), 0, 0));
}

TabControl PropertySheet::tabControl() const {
  return TabControl(HandleFromParam<WindowHandle>(send(property_sheet::GetTabControl, 0, 0, 0)));
}

}  // namespace platform::ui
