// The edit field's input: the caret moved by the keys, the keys that work
// a combo box's list, the clipboard's commands and keys, the focus with
// the caret, and the mouse placing the caret and selecting.
#include <algorithm>
#include <cctype>
#include <string>

#include "edit_control.h"
#include "platform/ui/backend.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/focus.h"
#include "platform/ui/input.h"
#include "platform/ui/keys.h"

namespace platform::ui::detail {

namespace {

bool IsComboKey(VirtualKey code, WindowHandle combo) {
  switch (code) {
    case key::Up:
    case key::Down:
    case key::PageUp:
    case key::PageDown:
    case key::F4: return true;
    case key::Enter:
    case key::Escape: return SendMessage(combo, combo_box::GetDroppedState) != 0;
    default: return false;
  }
}

}  // namespace

// ---- the caret and the keys

void Edit::moveCaret(int to, bool extend) {
  to = std::clamp(to, 0, length());
  if (extend)
    caret_ = to;
  else
    anchor_ = caret_ = to;
  scrollCaretIntoView();
}

// Caret moves; a collapsing move without Shift goes to the selection's
// edge first.
bool Edit::moveOrDelete(VirtualKey code) {
  const bool shift = IsKeyDown(key::Shift);
  const bool collapsed = start() == end();
  switch (code) {
    case key::Left: moveCaret(!shift && !collapsed ? start() : caret_ - stepBefore(), shift); return true;
    case key::Right: moveCaret(!shift && !collapsed ? end() : caret_ + stepAfter(), shift); return true;
    case key::Home: moveCaret(multiLine() ? lineStart(caret_) : 0, shift); return true;
    case key::End: moveCaret(multiLine() ? lineEnd(caret_) : length(), shift); return true;
    case key::Delete: erase(true); return true;
    case key::Up:
    case key::Down:
      if (multiLine()) {
        scrollLines(code == key::Up ? -1 : 1);
        return true;
      }
      moveCaret(code == key::Up ? caret_ - stepBefore() : caret_ + stepAfter(), shift);
      return true;
    case key::PageUp:
    case key::PageDown:
      if (multiLine()) scrollLines((code == key::PageUp ? -1 : 1) * std::max(1, visibleLines()));
      return multiLine();
    default: return false;
  }
}

void Edit::onKeyDown(const KeyEvent& event) {
  if (clipboardKey(event.key)) return;
  if (const WindowHandle combo = this->combo(); combo != nullptr && IsComboKey(event.key, combo)) {
    forwardTo(combo);
    return;
  }
  if (!moveOrDelete(event.key)) defaultProcedure();
}

void Edit::onSysKeyDown(const KeyEvent& event) {
  const WindowHandle combo = this->combo();
  if (combo != nullptr && (event.key == key::Up || event.key == key::Down))
    forwardTo(combo);
  else
    defaultProcedure();
}

// ---- the clipboard: the commands, and Ctrl+C, Ctrl+X and Ctrl+V for them

bool Edit::clipboardKey(VirtualKey code) {
  if (!IsKeyDown(key::Control) || IsKeyDown(key::Alt)) return false;
  switch (code) {
    case 'C': copy(); return true;
    case 'X': cut(); return true;
    case 'V': paste(); return true;
    default: return false;
  }
}

void Edit::copy() {
  const std::string selected =
      text().substr(static_cast<std::size_t>(start()), static_cast<std::size_t>(end() - start()));
  // A password is never copied out.
  if (!selected.empty() && !(style() & edit::Password)) SetClipboardText(selected);
}

void Edit::cut() {
  const std::string selected =
      text().substr(static_cast<std::size_t>(start()), static_cast<std::size_t>(end() - start()));
  if (selected.empty() || (style() & edit::Password)) return;
  if (readOnly()) {
    MessageBeep(0);
    return;
  }
  SetClipboardText(selected);
  replaceSelection({}, false);
}

void Edit::paste() {
  const auto pasted = ClipboardText();
  if (!pasted) return;
  if (readOnly()) {
    MessageBeep(0);
    return;
  }
  std::string insert = *pasted;
  // One line only in a single-line field: the first.
  if (!multiLine()) insert = insert.substr(0, insert.find_first_of("\r\n"));
  replaceSelection(insert, true);
}

// ---- focus and the mouse

void Edit::onSetFocus(const FocusEvent&) {
  notifyParent(edit::SetFocusNotify);
  if (!alive()) return;
  CreateCaret(window(), 1, std::max(1, MeasureFont(font()).height));
  ShowCaret(window());
}

void Edit::onKillFocus(const FocusEvent&) {
  selecting_ = false;
  notifyParent(edit::KillFocusNotify);
  if (alive() && CurrentCaret().owner == window()) DestroyCaret();
}

void Edit::press(const MouseEvent& event, bool doubleClick) {
  if (GetFocus() != window()) SetFocus(window());
  if (!alive() || GetFocus() != window()) return;
  const int at = positionAt(event.point);
  if (doubleClick) {
    // The word under the mouse.
    auto isWord = [&](int i) {
      return std::isalnum(static_cast<unsigned char>(text()[static_cast<std::size_t>(i)])) != 0;
    };
    int from = at;
    int to = at;
    while (from > 0 && isWord(from - 1)) --from;
    while (to < length() && isWord(to)) ++to;
    select(from, to);
    return;
  }
  select((event.keys & mouse_key::Shift) ? anchor_ : at, at);
  selecting_ = true;
  SetCapture(window());
}

void Edit::onLeftButtonUp(const MouseEvent&) {
  if (!selecting_) return;
  selecting_ = false;
  if (GetCapture() == window()) ReleaseCapture();
}

}  // namespace platform::ui::detail
