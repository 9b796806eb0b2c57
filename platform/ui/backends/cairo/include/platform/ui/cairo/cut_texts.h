// Which texts a window shows cut, measured as pango draws them: its
// top-level window is painted, and each text that the window, or a control
// inside it (a shown window without children of its own), or the frame of
// a top-level window draws must lie inside the clip it draws with, across its advance
// (a glyph may overhang its advance by a pixel, as a bold t does) and up
// and down its glyphs. A label, a button, a pane or a tab has room for all
// of its text, so a line of it wholly outside (a word-broken line below a
// one-line label) counts as cut. Views that scroll are held to less: in a
// list a row below the bottom, or half shown there, is scrolled to, but a
// row wider than the list is cut; an edit field and the rich-text view
// scroll both ways and are not checked.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/types.h"

namespace platform::ui::cairo {

struct CutText {
  WindowHandle window = nullptr;  // the control that draws it
  std::string text;
  Rect extent;  // in the window painted, as drawn
  Rect clip;
};

std::vector<CutText> FindCutTexts(WindowHandle window);

// "'Archivo:' (Static 1024) at 12,2-61,15, clip 0,0-48,15 (96 dpi)", for
// failure messages.
std::string Describe(const CutText& cut);

}  // namespace platform::ui::cairo
