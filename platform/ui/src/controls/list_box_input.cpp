// The list box's input: the parent (or its combo box) told and asked, the
// keys, and the mouse with the scrolling while its button is held outside
// the items.
#include <algorithm>

#include "list_box_control.h"
#include "list_box_internal.h"
#include "platform/ui/focus.h"
#include "platform/ui/input.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_loop.h"

namespace platform::ui::detail {

// ---- the parent (or the combo box)

void ListBox::notify(unsigned code) {
  if (combo_ != nullptr) {
    SendMessage(combo_, msg::Command, CommandParam(WindowId(window()), code), HandleToParam(window()));
    return;
  }
  if (style() & list_box::Notify) notifyParent(code);
}

// The parent's answer to msg::VKeyToItem or msg::CharToItem: -2 done, an
// index to select, or -1 for the default handling.
bool ListBox::askParent(MessageId message, unsigned code) {
  if (!(style() & list_box::WantKeyboardInput) || combo_ != nullptr) return false;
  const LResult answer = SendMessage(ParentWindow(window()), message, MakeLong(code, static_cast<unsigned>(caret_)),
                                     HandleToParam(window()));
  if (!alive()) return true;
  if (answer == -2) return true;
  if (answer >= 0) {
    userSelect(static_cast<int>(answer));
    return true;
  }
  return false;
}

// ---- keys

void ListBox::onKeyDown(const KeyEvent& event) {
  if (askParent(msg::VKeyToItem, static_cast<unsigned>(event.key))) return;
  const int lines = visibleLines();
  const int current = selection_ >= 0 ? selection_ : caret_;
  switch (event.key) {
    case key::Up: userSelect(selection_ < 0 ? current : current - 1); break;
    case key::Down: userSelect(selection_ < 0 ? current : current + 1); break;
    case key::PageUp: userSelect(current - std::max(1, lines - 1)); break;
    case key::PageDown: userSelect(current + std::max(1, lines - 1)); break;
    case key::Home: userSelect(0); break;
    case key::End: userSelect(count() - 1); break;
    default: defaultProcedure(); break;
  }
}

// A character selects the next item that starts with it.
void ListBox::onChar(const CharEvent& event) {
  if (askParent(msg::CharToItem, event.character)) return;
  if (event.character < 0x20 || event.character > 0xFF) return;
  const char typed[2] = {static_cast<char>(event.character), '\0'};
  const LResult found =
      find(static_cast<WParam>(selection_), [&](const std::string& t) { return StartsWithIgnoringCase(t, typed); });
  if (found >= 0) userSelect(static_cast<int>(found));
}

// ---- the mouse

void ListBox::press(Point point, bool doubleClick) {
  if (combo_ != nullptr && !ClientRect(window()).contains(point)) {
    // A press outside the open drop-down list closes it.
    notify(kComboListCancelled);
    return;
  }
  if (combo_ == nullptr && GetFocus() != window()) {
    SetFocus(window());
    if (!alive() || GetFocus() != window()) return;
  }
  bool outside = false;
  const int index = itemAt(point, outside);
  if (!outside || count() > 0) userSelect(index);
  if (!alive()) return;
  if (doubleClick && !outside) {
    notify(list_box::DoubleClick);
    return;
  }
  tracking_ = true;
  if (GetCapture() != window()) SetCapture(window());
}

void ListBox::onMouseMove(const MouseEvent& event) {
  if (!tracking_) return;
  bool outside = false;
  const int index = itemAt(event.point, outside);
  if (!outside) {
    KillSystemTimer(window(), list_box::kAutoScrollTimer);
    userSelect(index);
  } else if (!ClientRect(window()).contains(event.point)) {
    SetSystemTimer(window(), list_box::kAutoScrollTimer, list_box::kAutoScrollInterval);
  }
}

void ListBox::onLeftButtonUp(const MouseEvent& event) {
  if (!tracking_) return;
  tracking_ = false;
  KillSystemTimer(window(), list_box::kAutoScrollTimer);
  if (combo_ != nullptr) {
    bool outside = false;
    itemAt(event.point, outside);
    if (!outside) notify(kComboListChosen);
    return;
  }
  if (GetCapture() == window()) ReleaseCapture();
}

// While the button is held outside the items: one line towards the mouse,
// selecting the line that comes into view.
void ListBox::autoScroll() {
  const Point at = ScreenToClient(window(), CursorPosition());
  const Rect client = ClientRect(window());
  if (at.y < client.top) {
    setTop(top_ - 1);
    userSelect(top_);
  } else if (at.y >= client.bottom) {
    setTop(top_ + 1);
    userSelect(std::min(count() - 1, top_ + visibleLines() - 1));
  }
}

}  // namespace platform::ui::detail
