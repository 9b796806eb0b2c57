// A date picker (controls/date_picker.h) as a typed control: its date and
// the format it shows it in.
#pragma once

#include <string_view>

#include "platform/ui/calendar_date.h"
#include "platform/ui/typed/typed_control.h"

namespace platform::ui {

class DatePicker : public TypedControl {
 public:
  DatePicker() = default;
  explicit DatePicker(WindowHandle window);
  // The dialog's item of the id.
  DatePicker(WindowHandle dialog, int id);

  // The date shown (kFirstDate when there is no picker).
  CalendarDate date() const;
  // False, and the date stays, for a date not valid or outside the range.
  bool setDate(const CalendarDate& date) const;
  // A format of date_picker.h ("MM'/'dd'/'yyyy").
  void setFormat(std::string_view format) const;
};

}  // namespace platform::ui
