// A month calendar (controls/month_calendar.h) as a typed control: its
// selected day.
#pragma once

#include "platform/ui/calendar_date.h"
#include "platform/ui/typed/typed_control.h"

namespace platform::ui {

class MonthCalendar : public TypedControl {
 public:
  MonthCalendar() = default;
  explicit MonthCalendar(WindowHandle window);
  // The dialog's item of the id.
  MonthCalendar(WindowHandle dialog, int id);

  // Selects the day and shows its month; false, and the selection stays,
  // for a date not valid or outside the range.
  bool select(const CalendarDate& date) const;
};

}  // namespace platform::ui
