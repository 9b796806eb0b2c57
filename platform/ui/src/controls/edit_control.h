// The edit field's control object, shared by the files that hold its
// jobs: its text and messages (edit.cpp), the caret, the keys, the
// clipboard and the mouse (edit_input.cpp), its lines and the part in view
// (edit_lines.cpp); its painting is edit_painting's.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "control.h"
#include "edit_painting.h"
#include "platform/kernel/text.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/focus.h"
#include "platform/ui/font.h"
#include "platform/ui/paint.h"
#include "platform/ui/window.h"

namespace platform::ui::detail {

class Edit final : public Control {
 protected:
  // ---- creation, text
  LResult onNcCreate(const WindowCreation*) override {
    const LResult result = defaultProcedure();
    if (style() & edit::UpperCase) text() = platform::UpperCase(text());
    return result;
  }
  LResult onSetText(const char* value) override {
    setText(value);
    return 1;
  }

  // ---- the dialog manager
  LResult onGetDialogCode(const Message* message) override;

  // ---- focus: the caret comes and goes with it
  void onSetFocus(const FocusEvent&) override;
  void onKillFocus(const FocusEvent&) override;

  // ---- keys: the clipboard keys, the keys that work a combo's list,
  // caret moves; typed characters
  void onKeyDown(const KeyEvent& event) override;
  void onSysKeyDown(const KeyEvent& event) override;
  void onChar(const CharEvent& event) override { type(event.character); }

  // ---- the mouse: a press places the caret (with Shift it extends the
  // selection), a drag selects, a double click selects the word
  void onLeftButtonDown(const MouseEvent& event) override { press(event, false); }
  void onLeftButtonDoubleClick(const MouseEvent& event) override { press(event, true); }
  void onMouseMove(const MouseEvent& event) override {
    if (selecting_ && GetCapture() == window()) moveCaret(positionAt(event.point), true);
  }
  void onLeftButtonUp(const MouseEvent&) override;
  void onCaptureChanged() override { selecting_ = false; }

  // ---- its messages, and the clipboard commands
  std::optional<LResult> onControlMessage(MessageId message, WParam wParam, LParam lParam) override;

  // ---- its look
  void paint(const ControlPaint& paint) override { PaintEditField(paint, window(), view()); }
  bool changesLook(MessageId message) const override;
  // Moves the caret along with the painting.
  void invalidate() override {
    Control::invalidate();
    if (CurrentCaret().owner == window()) SetCaretPosition(EditCaretPoint(window(), view()));
  }

 private:
  std::string& text() const { return record().text; }
  int length() const { return static_cast<int>(text().size()); }
  bool multiLine() const { return (style() & edit::MultiLine) != 0; }
  bool readOnly() const { return (style() & edit::ReadOnly) != 0; }
  int start() const { return std::min(anchor_, caret_); }
  int end() const { return std::max(anchor_, caret_); }
  // The combo box whose edit this is, or null.
  WindowHandle combo() const {
    const WindowHandle parent = ParentWindow(window());
    return IsWindowOfClass(parent, combo_box::kClassName) ? parent : nullptr;
  }
  EditView view() const;

  void select(int anchor, int caret) {
    anchor_ = std::clamp(anchor, 0, length());
    caret_ = std::clamp(caret, 0, length());
  }
  bool replaceSelection(std::string insert, bool userTyped);
  void changed();
  void erase(bool forward);
  void type(unsigned character);
  void moveCaret(int to, bool extend);
  bool moveOrDelete(VirtualKey code);
  bool clipboardKey(VirtualKey code);
  void copy();
  void cut();
  void paste();
  void press(const MouseEvent& event, bool doubleClick);
  void setText(const char* value);

  // ---- lines (multi-line)
  std::vector<int> lineStarts() const;
  int lineStart(int at) const;
  int lineEnd(int at) const;
  int lineHeight() const { return std::max(1, MeasureFont(font()).height); }
  int visibleLines() const { return ClientRect(window()).height() / lineHeight(); }
  void scrollLines(int lines) {
    const int count = static_cast<int>(lineStarts().size());
    firstVisible_ = std::clamp(firstVisible_ + lines, 0, std::max(0, count - 1));
  }
  int stepBefore() const {
    return caret_ >= 2 && text().compare(static_cast<std::size_t>(caret_ - 2), 2, "\r\n") == 0 ? 2 : 1;
  }
  int stepAfter() const { return text().compare(static_cast<std::size_t>(caret_), 2, "\r\n") == 0 ? 2 : 1; }

  // ---- the visible part
  int widthOf(int from, int to) const {
    return MeasureTextWidth(
        font(), std::string_view(text()).substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
  }
  void scrollCaretIntoView();
  // The character position nearest to the client point.
  int positionAt(Point point) const;

  // The selection runs between the anchor and the caret (either may be
  // the larger); the caret is where typing goes.
  int anchor_ = 0;
  int caret_ = 0;
  int limit_ = edit::kNoLimit;
  int firstVisible_ = 0;  // the first character shown (one line), or the first line (multi-line)
  bool modified_ = false;
  bool selecting_ = false;  // the mouse is dragging a selection
};

}  // namespace platform::ui::detail
