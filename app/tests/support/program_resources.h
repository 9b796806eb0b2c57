// The program's own resources as the tests walk them: every dialog
// template compiled in, the commands of a menu resource, and the controls
// of a template a clerk can put the focus on (and so press F1 on).
#pragma once

#include <vector>

#include "platform/ui/dialog_template.h"

namespace qiv::testing {

// Every dialog template of the program, by increasing id.
std::vector<const platform::ui::DialogTemplate*> ProgramDialogTemplates();

// The command ids of every item of the menu resource's drop-down menus, in
// menu order.
std::vector<int> MenuResourceCommands(int menuId);

// Whether a clerk can put the focus on the control: an edit, a button other
// than a group box, a combo box, a list, the date picker, the rich text;
// and the placeholders in whose place a dialog puts a list control.
bool ClerkCanFocus(const platform::ui::ControlTemplate& control);

}  // namespace qiv::testing
