#include "platform/ui/typed/month_calendar.h"

#include "platform/ui/controls/month_calendar.h"
#include "platform/ui/dialog.h"

namespace platform::ui {

MonthCalendar::MonthCalendar(WindowHandle window) : TypedControl(window, month_calendar::kClassName) {}

MonthCalendar::MonthCalendar(WindowHandle dialog, int id) : MonthCalendar(DialogItem(dialog, id)) {}

bool MonthCalendar::select(const CalendarDate& date) const {
  return send(month_calendar::SetSelection, 0, PointerParam(&date), 0) != 0;
}

}  // namespace platform::ui
