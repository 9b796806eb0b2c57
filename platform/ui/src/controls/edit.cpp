// The "Edit" class: its text and its messages.
#include "platform/ui/controls/edit.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "edit_control.h"
#include "platform/kernel/text.h"
#include "platform/ui/backend.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/window.h"

namespace platform::ui::detail {

// ---- changing the text

// Replaces the selection with the text, as far as the limit allows;
// returns false (nothing changed) when none of it fits.
bool Edit::replaceSelection(std::string insert, bool userTyped) {
  const int room = std::max(0, limit_ - (length() - (end() - start())));
  if (static_cast<int>(insert.size()) > room) {
    if (userTyped || room == 0) {
      MessageBeep(0);
      notifyParent(edit::MaxText);
      return false;
    }
    insert.resize(static_cast<std::size_t>(room));
  }
  if (style() & edit::UpperCase) insert = platform::UpperCase(insert);
  if (style() & edit::LowerCase) insert = platform::LowerCase(insert);
  const int at = start();
  text().replace(static_cast<std::size_t>(at), static_cast<std::size_t>(end() - at), insert);
  select(at + static_cast<int>(insert.size()), at + static_cast<int>(insert.size()));
  changed();
  return true;
}

void Edit::changed() {
  modified_ = true;
  scrollCaretIntoView();
  notifyParent(edit::Update);
  if (alive()) notifyParent(edit::Change);
}

// Removes the selection, or the character before (after) the caret.
void Edit::erase(bool forward) {
  if (readOnly()) {
    MessageBeep(0);
    return;
  }
  if (start() == end()) {
    if (forward && caret_ >= length()) return;
    if (!forward && caret_ == 0) return;
    // A line break of two characters goes as one.
    int from = forward ? caret_ : caret_ - 1;
    int to = forward ? caret_ + 1 : caret_;
    if (forward && text().compare(static_cast<std::size_t>(from), 2, "\r\n") == 0) to = from + 2;
    if (!forward && from > 0 && text().compare(static_cast<std::size_t>(from - 1), 2, "\r\n") == 0) from -= 1;
    select(from, to);
  }
  replaceSelection({}, false);
}

void Edit::type(unsigned character) {
  if (character == '\b') {
    erase(false);
    return;
  }
  if (character == '\r' && multiLine() && (style() & edit::WantReturn)) {
    if (readOnly()) {
      MessageBeep(0);
      return;
    }
    replaceSelection("\r\n", true);
    return;
  }
  if (character < 0x20 || character == 0x7F || character > 0xFF) return;  // other control characters do nothing
  if (readOnly() || ((style() & edit::Number) && !std::isdigit(static_cast<int>(character)))) {
    MessageBeep(0);
    return;
  }
  replaceSelection(std::string(1, static_cast<char>(character)), true);
}

void Edit::setText(const char* value) {
  text() = value ? value : "";
  anchor_ = caret_ = 0;
  firstVisible_ = 0;
  modified_ = false;
  if (!multiLine()) {
    notifyParent(edit::Update);
    if (alive()) notifyParent(edit::Change);
  }
}
// ---- the dialog manager and the messages

LResult Edit::onGetDialogCode(const Message* message) {
  LResult code = dialog_code::WantChars | dialog_code::HasSetSelection | dialog_code::WantArrows;
  if (multiLine() && (style() & edit::WantReturn) && message && message->message == msg::KeyDown &&
      message->wParam == key::Enter)
    code |= dialog_code::WantMessage;
  const WindowHandle parent = ParentWindow(window());
  if (IsWindowOfClass(parent, combo_box::kClassName)) code |= forwardTo(parent);
  return code;
}

std::optional<LResult> Edit::onControlMessage(MessageId message, WParam wParam, LParam lParam) {
  switch (message) {
    case edit::GetSelection:
      if (wParam) *reinterpret_cast<int*>(wParam) = start();
      if (lParam) *reinterpret_cast<int*>(lParam) = end();
      return static_cast<LResult>(
          MakeLong(static_cast<unsigned>(std::min(start(), 0xFFFF)), static_cast<unsigned>(std::min(end(), 0xFFFF))));
    case edit::SetSelection: {
      const auto from = static_cast<int>(static_cast<LParam>(wParam));
      const auto to = static_cast<int>(lParam);
      if (from < 0)
        select(caret_, caret_);
      else
        select(from, to < 0 ? length() : to);
      return 0;
    }
    case edit::ReplaceSelection: replaceSelection(lParam ? reinterpret_cast<const char*>(lParam) : "", false); return 0;
    case edit::ScrollCaret: scrollCaretIntoView(); return 1;
    case edit::LimitText:
      limit_ = wParam == 0 || wParam > static_cast<WParam>(edit::kNoLimit) ? edit::kNoLimit : static_cast<int>(wParam);
      return 0;
    case edit::GetLimitText: return limit_;
    case edit::GetModify: return modified_ ? 1 : 0;
    case edit::SetModify: modified_ = wParam != 0; return 0;
    case edit::SetReadOnly:
      record().style = wParam ? (record().style | edit::ReadOnly) : (record().style & ~edit::ReadOnly);
      return 1;
    case edit::GetLineCount: return multiLine() ? static_cast<LResult>(lineStarts().size()) : 1;
    case edit::GetFirstVisibleLine: return multiLine() ? firstVisible_ : 0;
    case edit::LineScroll:
      if (!multiLine()) return 0;
      scrollLines(static_cast<int>(lParam));
      return 1;
    case msg::Copy: copy(); return 0;
    case msg::Cut: cut(); return 0;
    case msg::Paste: paste(); return 0;
    default: return std::nullopt;
  }
}

bool Edit::changesLook(MessageId message) const {
  switch (message) {
    case edit::SetSelection:
    case edit::ReplaceSelection:
    case edit::ScrollCaret:
    case edit::LineScroll:
    case msg::Cut:
    case msg::Paste: return true;
    default: return false;
  }
}

namespace {

MessageId EditControlColor(StyleBits style, bool enabled) {
  return (style & edit::ReadOnly) || !enabled ? msg::CtlColorStatic : msg::CtlColorEdit;
}

}  // namespace

}  // namespace platform::ui::detail

namespace platform::ui::edit {

const ControlDescriptor kDescriptor{
    .className = kClassName,
    .procedure = &detail::Control::ProcedureOf<detail::Edit>,
    .classStyle = class_style::DoubleClicks,
    .templateKinds = kTemplateKinds,
    .styleWords = kStyleWords,
    .controlColor = &detail::EditControlColor,
};

}  // namespace platform::ui::edit
