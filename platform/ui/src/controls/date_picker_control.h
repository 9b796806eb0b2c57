// The date picker's control object, shared by the files that hold its
// jobs: its format, its fields and their editing, its messages
// (date_picker.cpp), the focus, the keys, the mouse and the drop-down
// calendar (date_picker_input.cpp), where its parts lie and its painting
// (date_picker_painting.cpp).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "control.h"
#include "date_format.h"
#include "platform/ui/calendar_date.h"
#include "platform/ui/controls/date_picker.h"
#include "platform/ui/focus.h"
#include "platform/ui/notify.h"

namespace platform::ui::detail {

class DatePicker final : public Control {
 protected:
  LResult onCreate() override {
    setFormat(date_picker::kDefaultFormat);
    date_ = ClampDate(Today(), least_, most_);
    return defaultProcedure();
  }
  void onDestroy() override {
    if (IsWindow(calendar_)) DestroyWindow(calendar_);
    defaultProcedure();
  }
  void onEnable(bool enabled) override {
    if (!enabled) closeUp(false);
  }

  // ---- the dialog manager: the open calendar takes every key
  LResult onGetDialogCode(const Message*) override {
    return calendar_ != nullptr ? dialog_code::WantMessage : (dialog_code::WantArrows | dialog_code::WantChars);
  }

  // ---- focus, keys, the mouse
  void onSetFocus(const FocusEvent&) override {
    if (field_ < 0) field_ = firstField();
    NotifyParentOf(window(), notify_code::SetFocus);
  }
  void onKillFocus(const FocusEvent&) override;
  void onKeyDown(const KeyEvent& event) override;
  // Alt with Down or Up opens and closes the calendar.
  void onSysKeyDown(const KeyEvent& event) override;
  void onChar(const CharEvent& event) override;
  void onLeftButtonDown(const MouseEvent& event) override;

  std::optional<LResult> onControlMessage(MessageId message, WParam wParam, LParam lParam) override;

  void paint(const ControlPaint& paint) override;
  bool changesLook(MessageId message) const override {
    return message == date_picker::SetDate || message == date_picker::SetRange || message == date_picker::SetFormat ||
           message == msg::Notify;
  }

 private:
  bool inRange(const CalendarDate& date) const { return IsValidDate(date) && !(date < least_) && !(most_ < date); }
  void setFormat(std::string_view format);
  int firstField() const;
  int lastField() const;
  int nextField(int from, int step) const;
  void selectField(int index);
  // The date with the field set to the number (the day cut to the month's
  // length when the month or year changes); nothing when impossible.
  std::optional<CalendarDate> withField(const DateElement& element, int number) const;
  bool accepts(const DateElement& element, int number) const {
    const auto date = withField(element, number);
    return date && inRange(*date);
  }
  void typeDigit(int digit);
  void step(int delta);
  // Where each element's text starts and ends, in client coordinates.
  std::vector<std::pair<int, int>> elementSpans(DcHandle dc) const;
  Rect buttonRect() const;

  void drop();
  void closeUp(bool take);
  bool calendarKey(VirtualKey code);

  std::string format_;
  std::vector<DateElement> elements_;
  CalendarDate date_;
  CalendarDate least_ = kFirstDate;
  CalendarDate most_ = kLastDate;
  int field_ = -1;                   // the selected element
  std::string typed_;                // digits typed into the selected field so far
  bool typedShown_ = false;          // the field shows the digits: they do not stand alone yet
  WindowHandle calendar_ = nullptr;  // while dropped
};

}  // namespace platform::ui::detail
