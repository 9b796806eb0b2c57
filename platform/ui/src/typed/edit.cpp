#include "platform/ui/typed/edit.h"

#include "platform/ui/controls/edit.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"

namespace platform::ui {

Edit::Edit(WindowHandle window) : TypedControl(window, edit::kClassName) {}

Edit::Edit(WindowHandle dialog, int id) : Edit(DialogItem(dialog, id)) {}

std::string Edit::text() const { return *this ? WindowText(window()) : std::string(); }

bool Edit::setText(std::string_view text) const { return *this && SetWindowText(window(), text); }

void Edit::setLimit(int characters) const {
  ask(edit::LimitText, static_cast<WParam>(characters > 0 ? characters : 0));
}

int Edit::limit() const { return static_cast<int>(send(edit::GetLimitText, 0, 0, 0)); }

void Edit::selectAll() const { ask(edit::SetSelection, 0, -1); }

}  // namespace platform::ui
