#include "platform/ui/typed/date_picker.h"

#include "platform/ui/controls/date_picker.h"
#include "platform/ui/dialog.h"

namespace platform::ui {

DatePicker::DatePicker(WindowHandle window) : TypedControl(window, date_picker::kClassName) {}

DatePicker::DatePicker(WindowHandle dialog, int id) : DatePicker(DialogItem(dialog, id)) {}

CalendarDate DatePicker::date() const {
  CalendarDate date = kFirstDate;
  ask(date_picker::GetDate, 0, PointerParam(&date));
  return date;
}

bool DatePicker::setDate(const CalendarDate& date) const {
  return send(date_picker::SetDate, 0, PointerParam(&date), 0) != 0;
}

void DatePicker::setFormat(std::string_view format) const { sendText(date_picker::SetFormat, 0, format, 0); }

}  // namespace platform::ui
