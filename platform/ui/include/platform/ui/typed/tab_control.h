// A tab control (controls/tab_control.h) as a typed control: its tabs and
// the selected one.
#pragma once

#include <optional>

#include "platform/ui/controls/tab_control.h"
#include "platform/ui/typed/typed_control.h"

namespace platform::ui {

class TabControl : public TypedControl {
 public:
  TabControl() = default;
  explicit TabControl(WindowHandle window);
  // The dialog's item of the id.
  TabControl(WindowHandle dialog, int id);

  int itemCount() const;
  // The tab at the index; nothing for no such tab.
  std::optional<tab_control::Item> item(int index) const;
  // Inserts the tab before the one at the index (past the end: after the
  // last); its index, or -1.
  int insertItem(int index, const tab_control::Item& item) const;
  // Where the tab is, in client coordinates; nothing for no such tab.
  std::optional<Rect> itemRect(int index) const;
  // Selects the tab, notifying nothing; the tab selected before, or -1
  // (and nothing changes) for no such tab.
  int select(int index) const;
};

}  // namespace platform::ui
