// Small helpers over list boxes and combo boxes by id: their lines as
// texts.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/ui/types.h"

namespace qiv {

int AddListLine(platform::ui::WindowHandle list, std::string_view text);
std::string ListLine(platform::ui::WindowHandle list, int index);
int ListCount(platform::ui::WindowHandle list);
int ListSelection(platform::ui::WindowHandle list);
void SelectListLine(platform::ui::WindowHandle list, int index);
void DeleteListLine(platform::ui::WindowHandle list, int index);
// Sets the list's tab stops so that each column before the last holds its
// widest text and an average character's gap, in the list's font (the
// stops are quarters of its average character width, as the list takes
// them). Set the font first.
void SetColumnStops(platform::ui::WindowHandle list, std::initializer_list<std::string_view> widestTexts);

int AddComboLine(platform::ui::WindowHandle combo, std::string_view text);
std::string ComboLine(platform::ui::WindowHandle combo, int index);
int ComboCount(platform::ui::WindowHandle combo);
int ComboSelection(platform::ui::WindowHandle combo);

}  // namespace qiv
