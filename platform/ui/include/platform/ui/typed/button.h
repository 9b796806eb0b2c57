// A button (controls/button.h) as a typed control: the check of a check
// box or radio button, and a click.
#pragma once

#include "platform/ui/typed/typed_control.h"

namespace platform::ui {

class Button : public TypedControl {
 public:
  Button() = default;
  explicit Button(WindowHandle window);
  // The dialog's item of the id.
  Button(WindowHandle dialog, int id);

  // button::Unchecked, Checked or Indeterminate.
  WParam check() const;
  bool isChecked() const;
  void setCheck(WParam state) const;
  // Clicks it as the user does: an automatic check box toggles, an
  // automatic radio button checks itself, and the parent is notified.
  void click() const;
};

}  // namespace platform::ui
