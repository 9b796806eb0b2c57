#include "platform/ui/typed/button.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/dialog.h"

namespace platform::ui {

Button::Button(WindowHandle window) : TypedControl(window, button::kClassName) {}

Button::Button(WindowHandle dialog, int id) : Button(DialogItem(dialog, id)) {}

WParam Button::check() const {
  return static_cast<WParam>(send(button::GetCheck, 0, 0, static_cast<LResult>(button::Unchecked)));
}

bool Button::isChecked() const { return check() == button::Checked; }

void Button::setCheck(WParam state) const { ask(button::SetCheck, state); }

void Button::click() const { ask(button::Click); }

}  // namespace platform::ui
