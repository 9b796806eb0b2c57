// The edit field's lines (a multi-line field's, split at line breaks) and
// the part of its text in view: the caret kept in it, the character under
// a point, and what the painter is given.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "edit_control.h"

namespace platform::ui::detail {

// ---- lines and the visible part

std::vector<int> Edit::lineStarts() const {
  std::vector<int> starts{0};
  for (int i = 0; i < length(); ++i)
    if (text()[static_cast<std::size_t>(i)] == '\n') starts.push_back(i + 1);
  return starts;
}

int Edit::lineStart(int at) const {
  while (at > 0 && text()[static_cast<std::size_t>(at - 1)] != '\n') --at;
  return at;
}

int Edit::lineEnd(int at) const {
  while (at < length() && text()[static_cast<std::size_t>(at)] != '\n' && text()[static_cast<std::size_t>(at)] != '\r')
    ++at;
  return at;
}

void Edit::scrollCaretIntoView() {
  if (multiLine()) {
    const std::vector<int> starts = lineStarts();
    const int line = static_cast<int>(std::upper_bound(starts.begin(), starts.end(), caret_) - starts.begin()) - 1;
    const int shown = std::max(1, visibleLines());
    if (line < firstVisible_) firstVisible_ = line;
    if (line >= firstVisible_ + shown) firstVisible_ = line - shown + 1;
    return;
  }
  const int width = ClientRect(window()).width();
  firstVisible_ = std::min(firstVisible_, caret_);
  while (firstVisible_ < caret_ && widthOf(firstVisible_, caret_) > width) ++firstVisible_;
}

int Edit::positionAt(Point point) const {
  int from = 0;
  int to = length();
  if (multiLine()) {
    const std::vector<int> starts = lineStarts();
    const int line = std::clamp(firstVisible_ + point.y / lineHeight(), 0, static_cast<int>(starts.size()) - 1);
    from = starts[static_cast<std::size_t>(line)];
    to = lineEnd(from);
  } else {
    from = firstVisible_;
  }
  int best = from;
  for (int i = from; i <= to; ++i) {
    if (std::abs(widthOf(from, i) - point.x) < std::abs(widthOf(from, best) - point.x)) best = i;
  }
  return best;
}

EditView Edit::view() const {
  EditView view;
  view.text = &text();
  view.password = (style() & edit::Password) != 0;
  view.multiLine = multiLine();
  view.keepSelection = (style() & edit::NoHideSelection) != 0;
  view.firstVisible = firstVisible_;
  view.selectionStart = start();
  view.selectionEnd = end();
  view.caret = caret_;
  view.font = font();
  return view;
}

}  // namespace platform::ui::detail
