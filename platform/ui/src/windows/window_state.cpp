// Windows shown and hidden (the focus and the activation leave what is
// hidden), minimised and maximised, enabled and disabled (the focus and
// the capture leave what is disabled), and the redraw switch.
#include "platform/ui/focus.h"
#include "platform/ui/messages.h"
#include "platform/ui/paint.h"
#include "platform/ui/window.h"
#include "windows/window_system.h"

namespace platform::ui {

using detail::Find;
using detail::WindowRecord;
using detail::WindowSystem;

bool ShowWindow(WindowHandle window, ShowCommand command) {
  WindowRecord* record = Find(window);
  if (record == nullptr) return false;
  const bool wasVisible = (record->style & style::Visible) != 0;
  const bool show = command != ShowCommand::Hide;
  const bool topLevel = record->parent == nullptr;
  if (topLevel) {
    if (command == ShowCommand::ShowMinimized || command == ShowCommand::Minimize) {
      record->style = (record->style | style::Minimize) & ~style::Maximize;
    } else if (command == ShowCommand::ShowMaximized) {
      record->style = (record->style | style::Maximize) & ~style::Minimize;
    } else if (command == ShowCommand::Restore || command == ShowCommand::ShowNormal) {
      record->style &= ~(style::Minimize | style::Maximize);
    }
  }
  if (show != wasVisible) {
    detail::InvalidateWhereWindowIs(window);
    if (show) {
      record->style |= style::Visible;
    } else {
      // (the bit first, so that the focus cannot come straight back)
      record->style &= ~style::Visible;
      detail::MoveFocusOutOf(window);
    }
    if (!IsWindow(window)) return wasVisible;
    SendMessage(window, msg::ShowWindow, show ? 1 : 0, 0);
    if (!show && topLevel && WindowSystem::Get().active == window) detail::ActivateAfterLosing(window);
  }
  const bool activate = command != ShowCommand::Hide && command != ShowCommand::ShowNoActivate &&
                        command != ShowCommand::ShowNotActive && command != ShowCommand::Minimize;
  if (topLevel && activate && IsWindow(window) && IsWindowEnabled(window)) SetActiveWindow(window);
  return wasVisible;
}

bool IsWindowVisible(WindowHandle window) {
  for (WindowRecord* record = Find(window); record != nullptr; record = Find(record->parent)) {
    if ((record->style & style::Visible) == 0) return false;
    if (record->parent == nullptr) return true;
  }
  return false;
}

bool IsMinimized(WindowHandle window) { return (WindowStyle(window) & style::Minimize) != 0; }

bool IsWindowEnabled(WindowHandle window) {
  WindowRecord* record = Find(window);
  return record && (record->style & style::Disabled) == 0;
}

bool IsWindowUsable(WindowHandle window) {
  for (WindowRecord* record = Find(window); record != nullptr; record = Find(record->parent)) {
    if (record->style & style::Disabled) return false;
    if (record->parent == nullptr) return true;
  }
  return false;
}

bool EnableWindow(WindowHandle window, bool enable) {
  WindowRecord* record = Find(window);
  if (record == nullptr) return false;
  const bool wasDisabled = (record->style & style::Disabled) != 0;
  if (wasDisabled == !enable) return wasDisabled;
  if (!enable) {
    SendMessage(window, msg::CancelMode);
    record = Find(window);
    if (record == nullptr) return wasDisabled;
    record->style |= style::Disabled;
    detail::MoveFocusOutOf(window);
    WindowSystem& system = WindowSystem::Get();
    if (system.capture && (system.capture == window || IsDescendant(window, system.capture))) ReleaseCapture();
    if (!IsWindow(window)) return wasDisabled;
  } else {
    record->style &= ~style::Disabled;
  }
  InvalidateRect(window);
  SendMessage(window, msg::Enable, enable ? 1 : 0, 0);
  return wasDisabled;
}

bool IsRedrawEnabled(WindowHandle window) {
  WindowRecord* record = Find(window);
  return record && record->redraw;
}

}  // namespace platform::ui
