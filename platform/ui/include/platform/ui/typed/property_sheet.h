// A property sheet (controls/property_sheet.h) as a typed control: its
// pages and its tab control.
#pragma once

#include "platform/ui/typed/tab_control.h"
#include "platform/ui/typed/typed_control.h"

namespace platform::ui {

class PropertySheet : public TypedControl {
 public:
  PropertySheet() = default;
  explicit PropertySheet(WindowHandle window);
  // The dialog's item of the id.
  PropertySheet(WindowHandle dialog, int id);

  // The current page's index.
  int currentPage() const;
  // Makes the page current as a click on its tab does (the pages may
  // refuse); true when it became current.
  bool setCurrentPage(int index) const;
  // The page's window; null until the page is made, or for no such page.
  WindowHandle pageWindow(int index) const;
  TabControl tabControl() const;
};

}  // namespace platform::ui
