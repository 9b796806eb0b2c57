// A status bar (controls/status_bar.h) as a typed control: its panes and
// their texts, and its place along its parent's bottom.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/ui/typed/typed_control.h"

namespace platform::ui {

class StatusBar : public TypedControl {
 public:
  StatusBar() = default;
  explicit StatusBar(WindowHandle window);
  // The dialog's item of the id.
  StatusBar(WindowHandle dialog, int id);

  // One pane for each right edge (client coordinates; -1: the bar's
  // end); false, and the panes stay, for none or more than kMaxParts.
  bool setParts(std::span<const int> rightEdges) const;
  // False for no such pane.
  bool setText(int pane, std::string_view text) const;
  // Empty for no such pane.
  std::string text(int pane) const;
  // The least height of the panes' text, in pixels (a text too wide for
  // its pane is broken over the lines that height holds); the bar is
  // placed again.
  void setMinHeight(int pixels) const;
  // Puts it back along its parent's bottom, as wide as the parent, after
  // the parent's size changed.
  void fitToParent() const;
};

}  // namespace platform::ui
