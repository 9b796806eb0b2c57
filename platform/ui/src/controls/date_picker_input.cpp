// The date picker's input: the focus, the keys that select and count the
// fields or work the calendar, the mouse, and the calendar dropped below
// the picker and closed again.
#include "date_picker_control.h"
#include "month_calendar_internal.h"
#include "platform/ui/backend.h"
#include "platform/ui/controls/month_calendar.h"
#include "platform/ui/gdi.h"
#include "platform/ui/input.h"
#include "platform/ui/keys.h"
#include "platform/ui/metrics.h"

namespace platform::ui::detail {

// ---- focus, keys, the mouse

void DatePicker::onKillFocus(const FocusEvent&) {
  const WindowHandle focus = GetFocus();
  if (focus == window() || (calendar_ != nullptr && focus == calendar_)) return;
  closeUp(false);
  if (!alive()) return;
  selectField(-1);
  NotifyParentOf(window(), notify_code::KillFocus);
}

bool DatePicker::calendarKey(VirtualKey code) {
  switch (code) {
    case key::Enter:
    case key::F4: closeUp(true); return true;
    case key::Escape: closeUp(false); return true;
    case key::Left:
    case key::Right:
    case key::Up:
    case key::Down:
    case key::PageUp:
    case key::PageDown:
    case key::Home:
    case key::End: SendMessage(calendar_, msg::KeyDown, code); return true;
    default: return false;
  }
}

void DatePicker::onKeyDown(const KeyEvent& event) {
  date_picker::KeyDownNotice notice;
  notice.key = event.key;
  notice.field = field_ >= 0 ? std::string_view(elements_[static_cast<std::size_t>(field_)].text) : std::string_view();
  notice.date = date_;
  NotifyParentOf(window(), date_picker::KeyDown, notice.header);
  if (!alive()) return;
  if (calendar_ != nullptr) {
    if (!calendarKey(event.key)) defaultProcedure();
    return;
  }
  switch (event.key) {
    case key::F4: drop(); break;
    case key::Left: selectField(nextField(field_, -1)); break;
    case key::Right: selectField(nextField(field_, 1)); break;
    case key::Home: selectField(firstField()); break;
    case key::End: selectField(lastField()); break;
    case key::Up: step(1); break;
    case key::Down: step(-1); break;
    default: defaultProcedure(); break;
  }
}

void DatePicker::onSysKeyDown(const KeyEvent& event) {
  if (event.key != key::Down && event.key != key::Up) {
    defaultProcedure();
    return;
  }
  if (calendar_ != nullptr)
    closeUp(true);
  else
    drop();
}

void DatePicker::onChar(const CharEvent& event) {
  if (calendar_ != nullptr) return;
  if (event.character >= '0' && event.character <= '9') typeDigit(static_cast<int>(event.character - '0'));
}

void DatePicker::onLeftButtonDown(const MouseEvent& event) {
  if (GetFocus() != window()) {
    SetFocus(window());
    if (!alive() || GetFocus() != window()) return;
  }
  if (buttonRect().contains(event.point)) {
    drop();
    return;
  }
  const DcHandle dc = GetDC(window());
  SelectFont(dc, font() ? font() : DefaultGuiFont());
  const auto spans = elementSpans(dc);
  ReleaseDC(window(), dc);
  for (std::size_t i = 0; i < spans.size(); ++i)
    if (IsDateField(elements_[i].part) && event.point.x >= spans[i].first && event.point.x < spans[i].second)
      selectField(static_cast<int>(i));
}

// ---- the calendar

void DatePicker::drop() {
  if (calendar_ != nullptr) return;
  WindowCreation creation;
  creation.className = month_calendar::kClassName;
  creation.style = style::Popup | style::Border;
  creation.parent = window();
  calendar_ = CreateWindow(creation);
  if (calendar_ == nullptr || !alive()) return;
  AttachCalendarToPicker(calendar_, window());
  SendMessage(calendar_, msg::SetFont, reinterpret_cast<WParam>(font()));
  const CalendarDate range[] = {least_, most_};
  SendMessage(calendar_, month_calendar::SetRange, 0, reinterpret_cast<LParam>(range));
  SendMessage(calendar_, month_calendar::SetSelection, 0, reinterpret_cast<LParam>(&date_));
  const auto size = static_cast<WParam>(SendMessage(calendar_, month_calendar::GetMinimumSize));
  const Rect field = WindowRect(window());
  SetWindowPosition(
      calendar_, InsertAtTop,
      Rect::FromSize(field.left, field.bottom, static_cast<int>(LowWord(size)), static_cast<int>(HighWord(size))),
      position::NoActivate);
  ShowWindow(calendar_, ShowCommand::ShowNoActivate);
  SetCapture(calendar_);
  selectField(field_);
}

void DatePicker::closeUp(bool take) {
  if (calendar_ == nullptr) return;
  const WindowHandle calendar = std::exchange(calendar_, nullptr);
  if (take) {
    CalendarDate chosen = date_;
    SendMessage(calendar, month_calendar::GetSelection, 0, reinterpret_cast<LParam>(&chosen));
    if (inRange(chosen)) date_ = chosen;
  }
  if (GetCapture() == calendar) ReleaseCapture();
  DestroyWindow(calendar);
  invalidate();
  if (alive()) NotifyParentOf(window(), date_picker::CloseUp);
}

}  // namespace platform::ui::detail
