// The list box's top index: the items that fit, where an item is, the top
// index kept in range with the scroll bar following, and the scroll bar's
// requests.
#include <algorithm>

#include "list_box_control.h"
#include "platform/ui/scroll_bar.h"

namespace platform::ui::detail {

// ---- heights and what fits

// The items that fit from the top index (at least one).
int ListBox::visibleLines() const {
  const int height = ClientRect(window()).height();
  if (!variable()) return std::max(1, height / fixedHeight());
  int lines = 0;
  for (int used = 0, i = top_; i < count() && used + heightOf(i) <= height; ++i, ++lines) used += heightOf(i);
  return std::max(1, lines);
}

int ListBox::highestTop() const {
  if (!variable()) return std::max(0, count() - visibleLines());
  // The top index that shows the last item at the bottom.
  const int height = ClientRect(window()).height();
  int top = count();
  for (int used = 0; top > 0 && used + heightOf(top - 1) <= height;) used += heightOf(--top);
  return std::min(top, std::max(0, count() - 1));
}

int ListBox::itemAt(Point point, bool& outside) const {
  outside = !ClientRect(window()).contains(point);
  int y = 0;
  for (int i = top_; i < count(); ++i) {
    const int h = heightOf(i);
    if (point.y >= y && point.y < y + h) return i;
    y += h;
  }
  outside = true;
  if (count() == 0) return 0;
  return point.y < 0 ? std::max(0, top_ - 1) : std::min(count() - 1, top_ + visibleLines() - 1);
}

Rect ListBox::itemRect(int index) const {
  int y = 0;
  if (index >= top_)
    for (int i = top_; i < index; ++i) y += heightOf(i);
  else
    for (int i = index; i < top_; ++i) y -= heightOf(i);
  return {0, y, ClientRect(window()).width(), y + heightOf(index)};
}

// ---- the top index and the scroll bar

void ListBox::updateScrollBar() {
  if (!ownsScrollBar_) return;
  const int lines = visibleLines();
  SetScrollRange(window(), ScrollBar::Vertical, 0, std::max(0, count() - 1));
  SetScrollPage(window(), ScrollBar::Vertical, lines);
  SetScrollPosition(window(), ScrollBar::Vertical, top_);
  const bool needed = count() > lines;
  if (style() & list_box::DisableNoScroll) {
    ShowScrollBar(window(), ScrollBar::Vertical, true);
    EnableScrollBar(window(), ScrollBar::Vertical, needed);
  } else {
    ShowScrollBar(window(), ScrollBar::Vertical, needed);
  }
}

void ListBox::ensureVisible(int index) {
  if (index < 0 || index >= count()) return;
  if (index < top_) {
    setTop(index);
    return;
  }
  int top = top_;
  const int height = ClientRect(window()).height();
  for (;;) {
    int used = 0;
    for (int i = top; i <= index; ++i) used += heightOf(i);
    if (used <= height || top >= index) break;
    ++top;
  }
  setTop(top);
}

void ListBox::onVScroll(unsigned request, int position) {
  const int lines = visibleLines();
  switch (request) {
    case scroll::LineUp: setTop(top_ - 1); break;
    case scroll::LineDown: setTop(top_ + 1); break;
    case scroll::PageUp: setTop(top_ - lines); break;
    case scroll::PageDown: setTop(top_ + lines); break;
    case scroll::ThumbPosition:
    case scroll::ThumbTrack: setTop(position); break;
    case scroll::Top: setTop(0); break;
    case scroll::Bottom: setTop(count()); break;
    default: break;
  }
}

}  // namespace platform::ui::detail
