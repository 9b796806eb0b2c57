#include "program_resources.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/date_picker.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/rich_text.h"
#include "platform/ui/controls/static_control.h"
#include "platform/ui/menu.h"
#include "platform/ui/resource.h"

namespace qiv::testing {

using namespace platform::ui;

namespace {
// The statics the U.S. and Mexican city lookups put their city lists in.
constexpr int kListPlaceholders[] = {4350, 4554};
}  // namespace

std::vector<const DialogTemplate*> ProgramDialogTemplates() {
  std::vector<const DialogTemplate*> templates;
  for (int id : DialogTemplateIds()) templates.push_back(FindDialogTemplate(id));
  return templates;
}

std::vector<int> MenuResourceCommands(int menuId) {
  std::vector<int> commands;
  const MenuHandle bar = LoadMenuResource(menuId);
  for (int p = 0; p < MenuItemCount(bar); ++p)
    for (int i = 0; i < MenuItemCount(SubMenu(bar, p)); ++i)
      if (const int id = MenuItemId(SubMenu(bar, p), i); id > 0) commands.push_back(id);
  DestroyMenu(bar);
  return commands;
}

bool ClerkCanFocus(const ControlTemplate& control) {
  const std::string& kind = control.className;
  if (kind == button::kClassName) return (control.style & button::TypeMask) != button::GroupBox;
  if (kind == static_control::kClassName)
    return std::find(std::begin(kListPlaceholders), std::end(kListPlaceholders), control.id) !=
           std::end(kListPlaceholders);
  return kind == edit::kClassName || kind == combo_box::kClassName || kind == list_box::kClassName ||
         kind == date_picker::kClassName || kind == rich_text::kClassName;
}

}  // namespace qiv::testing
