// The "DatePicker" class: its format, its fields and their editing, its
// messages.
#include "platform/ui/controls/date_picker.h"

#include <algorithm>
#include <string>

#include "date_picker_control.h"
#include "month_calendar_internal.h"
#include "platform/ui/backend.h"
#include "platform/ui/controls/month_calendar.h"

namespace platform::ui::detail {

namespace {

int PowerOfTen(int exponent) {
  int value = 1;
  while (exponent-- > 0) value *= 10;
  return value;
}

}  // namespace

// ---- the format and its fields

void DatePicker::setFormat(std::string_view format) {
  format_ = std::string(format);
  elements_ = ParseDateFormat(format_);
  typed_.clear();
  typedShown_ = false;
  field_ = GetFocus() == window() ? firstField() : -1;
}

int DatePicker::firstField() const { return nextField(-1, 1); }
int DatePicker::lastField() const { return nextField(static_cast<int>(elements_.size()), -1); }

int DatePicker::nextField(int from, int step) const {
  for (int i = from + step; i >= 0 && i < static_cast<int>(elements_.size()); i += step)
    if (IsDateField(elements_[static_cast<std::size_t>(i)].part)) return i;
  return -1;
}

void DatePicker::selectField(int index) {
  typed_.clear();
  typedShown_ = false;
  if (index >= 0) field_ = index;
  invalidate();
}

std::optional<CalendarDate> DatePicker::withField(const DateElement& element, int number) const {
  CalendarDate date = date_;
  switch (element.part) {
    case DatePart::Day: date.day = number; break;
    case DatePart::Month:
    case DatePart::MonthName:
      if (number < 1 || number > 12) return std::nullopt;
      date.month = number;
      break;
    case DatePart::ShortYear: {
      const int unit = PowerOfTen(static_cast<int>(element.text.size()));
      date.year = date_.year - date_.year % unit + number;
      break;
    }
    case DatePart::Year: date.year = number; break;
    default: return std::nullopt;
  }
  if (element.part != DatePart::Day && date.year >= kFirstDate.year && date.year <= kLastDate.year)
    date.day = std::min(date.day, DaysInMonth(date.year, date.month));
  if (!IsValidDate(date)) return std::nullopt;
  return date;
}

// A digit goes on the digits typed so far. It is refused when no number
// they could begin is allowed; the number is taken as soon as it is
// allowed (a day or month at once, a year when all its digits are in);
// the next field follows when no digit could be added.
void DatePicker::typeDigit(int digit) {
  if (field_ < 0) return;
  const DateElement& element = elements_[static_cast<std::size_t>(field_)];
  const int digits = FieldDigits(element);
  const std::string next = typed_ + static_cast<char>('0' + digit);
  const int count = static_cast<int>(next.size());
  const int prefix = std::stoi(next);
  bool canGrow = false;
  if (count < digits) {
    const int scale = PowerOfTen(digits - count);
    for (int number = prefix * scale; number < (prefix + 1) * scale && !canGrow; ++number)
      canGrow = accepts(element, number);
  }
  const bool standsAlone =
      (count == digits || (element.part != DatePart::Year && element.part != DatePart::ShortYear)) &&
      accepts(element, prefix);
  if (!canGrow && !standsAlone) {
    MessageBeep(0);
    return;
  }
  if (standsAlone) date_ = *withField(element, prefix);
  if (canGrow) {
    typed_ = next;
    typedShown_ = !standsAlone;
    invalidate();
    return;
  }
  const int after = nextField(field_, 1);
  selectField(after >= 0 ? after : field_);
}

void DatePicker::step(int delta) {
  if (field_ < 0) return;
  const DateElement& element = elements_[static_cast<std::size_t>(field_)];
  std::optional<CalendarDate> date;
  switch (element.part) {
    case DatePart::Day: {
      const int length = DaysInMonth(date_.year, date_.month);
      date = withField(element, (date_.day - 1 + delta + length) % length + 1);
      break;
    }
    case DatePart::Month:
    case DatePart::MonthName: date = withField(element, (date_.month - 1 + delta + 12) % 12 + 1); break;
    default: {
      CalendarDate moved = date_;
      moved.year += delta;
      if (moved.year >= kFirstDate.year && moved.year <= kLastDate.year) {
        moved.day = std::min(moved.day, DaysInMonth(moved.year, moved.month));
        date = moved;
      }
      break;
    }
  }
  if (!date || !inRange(*date)) {
    MessageBeep(0);
    return;
  }
  date_ = *date;
  selectField(field_);
}
// ---- the messages

std::optional<LResult> DatePicker::onControlMessage(MessageId message, WParam, LParam lParam) {
  switch (message) {
    case msg::Notify: {
      // From the dropped calendar: a day chosen, or a press elsewhere.
      if (lParam == 0 || calendar_ == nullptr || NotifyHeaderOf(lParam).from != calendar_) return 0;
      const unsigned code = NotifyHeaderOf(lParam).code;
      if (code == month_calendar::Select) closeUp(true);
      if (code == kCalendarCancelled) closeUp(false);
      return 0;
    }
    case date_picker::GetDate:
      if (lParam != 0) *reinterpret_cast<CalendarDate*>(lParam) = date_;
      return 0;
    case date_picker::SetDate: {
      if (lParam == 0 || !inRange(*reinterpret_cast<const CalendarDate*>(lParam))) return 0;
      date_ = *reinterpret_cast<const CalendarDate*>(lParam);
      selectField(field_);
      return 1;
    }
    case date_picker::GetRange:
      if (lParam != 0) {
        auto* range = reinterpret_cast<CalendarDate*>(lParam);
        range[0] = least_;
        range[1] = most_;
      }
      return 1;
    case date_picker::SetRange: {
      const auto* range = reinterpret_cast<const CalendarDate*>(lParam);
      const CalendarDate least = range ? range[0] : kFirstDate;
      const CalendarDate most = range ? range[1] : kLastDate;
      if (!IsValidDate(least) || !IsValidDate(most) || most < least) return 0;
      least_ = least;
      most_ = most;
      date_ = ClampDate(date_, least_, most_);
      selectField(field_);
      return 1;
    }
    case date_picker::SetFormat:
      setFormat(lParam != 0 ? std::string_view(reinterpret_cast<const char*>(lParam)) : date_picker::kDefaultFormat);
      return 1;
    case date_picker::GetCalendar: return HandleToParam(calendar_);
    default: return std::nullopt;
  }
}

namespace {

MessageId DatePickerControlColor(StyleBits style, bool enabled) {
  return enabled && !(style & style::Disabled) ? msg::CtlColorEdit : msg::CtlColorStatic;
}

}  // namespace

}  // namespace platform::ui::detail

namespace platform::ui::date_picker {

const ControlDescriptor kDescriptor{
    .className = kClassName,
    .procedure = &detail::Control::ProcedureOf<detail::DatePicker>,
    .classStyle = class_style::DoubleClicks,
    .templateKinds = kTemplateKinds,
    .styleWords = {},
    .controlColor = &detail::DatePickerControlColor,
};

}  // namespace platform::ui::date_picker
