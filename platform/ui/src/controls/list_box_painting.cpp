// The list box's painting: its items in the list's colours, with tab
// stops, or drawn by the owner.
#include "list_box_control.h"
#include "platform/ui/focus.h"
#include "platform/ui/gdi.h"
#include "platform/ui/style_painter.h"

namespace platform::ui::detail {

// ---- painting

// Items from the top index down, each its height high: the selected one in
// the highlight colours, the caret item framed with the focus rectangle
// while the list has the focus; with UseTabStops the text goes to the tab
// stops (in quarters of the average character width).
void ListBox::paint(const ControlPaint& paint) {
  FillRect(paint.dc, paint.client, paint.background);
  if (ownerDrawn()) {
    paintOwnerDrawn(paint);
    return;
  }
  std::vector<int> stops = list_box::TabStopPixels(window());
  const bool tabbed = (style() & list_box::UseTabStops) != 0;
  if (tabbed && stops.empty()) stops.push_back(MulDiv(32, GetTextMetrics(paint.dc).averageCharWidth, 4));
  const ColorRef text = paint.enabled ? TextColorOf(paint.dc) : GetSystemColor(SystemColor::GrayText);
  const bool focused = GetFocus() == window();
  SetBackgroundMode(paint.dc, BackgroundMode::Transparent);
  int y = 0;
  for (int i = top_; i < count() && y < paint.client.bottom; ++i) {
    const int height = heightOf(i);
    const Rect row{0, y, paint.client.right, y + height};
    const bool selected = i == selection_;
    if (selected) FillSolidRect(paint.dc, row, GetSystemColor(SystemColor::Highlight));
    SetTextColor(paint.dc, selected ? GetSystemColor(SystemColor::HighlightText) : text);
    const std::string& itemText = items_[static_cast<std::size_t>(i)].text;
    if (tabbed)
      TabbedTextOut(paint.dc, 1, y, itemText, stops, 1);
    else
      TextOut(paint.dc, 1, y, itemText);
    if (focused && i == caret_) {
      SetTextColor(paint.dc,
                   selected ? GetSystemColor(SystemColor::HighlightText) : GetSystemColor(SystemColor::WindowText));
      StylePainter::PaintFocusRect(paint.dc, row);
    }
    y += height;
  }
}

// Each item from the top index down drawn by the owner, the focus
// rectangle over the caret item while the list has the focus.
void ListBox::paintOwnerDrawn(const ControlPaint& paint) {
  const bool focused = GetFocus() == window();
  const WindowHandle owner = this->owner();
  int y = 0;
  for (int i = top_; i < count() && y < paint.client.bottom; ++i) {
    const Rect row{0, y, paint.client.right, y + heightOf(i)};
    DrawItemInfo info{OwnerDrawType::ListBox,
                      WindowId(window()),
                      i,
                      0,
                      window(),
                      paint.dc,
                      row,
                      items_[static_cast<std::size_t>(i)].data};
    if (i == selection_) info.state |= owner_draw_state::Selected;
    if (!paint.enabled) info.state |= owner_draw_state::Disabled;
    if (focused && i == caret_) info.state |= owner_draw_state::Focus;
    DrawOwnerDrawnItem(owner, info);
    if (!alive()) return;
    if (focused && i == caret_) StylePainter::PaintItemFocusRect(paint.dc, row);
    y = row.bottom;
  }
}

}  // namespace platform::ui::detail
