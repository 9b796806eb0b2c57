#include "platform/ui/typed/typed_control.h"

#include <vector>

#include "platform/ui/window.h"

namespace platform::ui {

TypedControl::TypedControl(WindowHandle window, std::string_view className)
    : window_(IsWindowOfClass(window, className) ? window : nullptr) {}

TypedControl::operator bool() const { return IsWindow(window_); }

std::optional<LResult> TypedControl::ask(MessageId message, WParam wParam, LParam lParam) const {
  if (!IsWindow(window_)) return std::nullopt;
  return SendMessage(window_, message, wParam, lParam);
}

LResult TypedControl::sendText(MessageId message, WParam wParam, std::string_view text, LResult noWindow) const {
  const std::string terminated(text);
  return send(message, wParam, PointerParam(terminated.c_str()), noWindow);
}

std::string TypedControl::askText(MessageId lengthMessage, MessageId textMessage, WParam wParam) const {
  const LResult length = send(lengthMessage, wParam, 0, -1);
  if (length < 0) return {};
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
  if (send(textMessage, wParam, PointerParam(buffer.data()), -1) < 0) return {};
  return std::string(buffer.data());
}

}  // namespace platform::ui
