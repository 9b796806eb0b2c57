// What every typed control is: a light value over a window of one control
// class, whose methods send that class's messages, so that a program
// works its controls through calls that say what they do, and the casts
// of pointers and handles into message parameters stay in one place.
// One header per class (typed/<control>.h); the messages underneath are
// the ones the control's own header lists, unchanged.
//
// A typed control is made from a window, or from a dialog and an item id,
// and holds the window only when it is of its class: made from a window
// of another class, or from none, it holds nothing and is false. Calls on
// one that holds nothing, or whose window has gone since, send nothing and
// answer as an empty control would: an empty text, a count of 0, -1 for an
// index, false for a change.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/types.h"

namespace platform::ui {

class TypedControl {
 public:
  // The window it stands for; null when it holds none.
  WindowHandle window() const { return window_; }
  // Whether it holds a window of its class that still exists.
  explicit operator bool() const;

 protected:
  TypedControl() = default;
  // Keeps the window when it is a window of the class.
  TypedControl(WindowHandle window, std::string_view className);
  // The control's answer to the message; nothing when there is no window.
  std::optional<LResult> ask(MessageId message, WParam wParam = 0, LParam lParam = 0) const;
  // The answer, or the answer given for no window.
  LResult send(MessageId message, WParam wParam, LParam lParam, LResult noWindow) const {
    return ask(message, wParam, lParam).value_or(noWindow);
  }
  // The answer to a message that takes a text in its lParam.
  LResult sendText(MessageId message, WParam wParam, std::string_view text, LResult noWindow) const;
  // A text read by two messages: its length (below 0: none), then the
  // text into a buffer; empty when there is none.
  std::string askText(MessageId lengthMessage, MessageId textMessage, WParam wParam) const;
  // A record the control fills in through the lParam; nothing when it
  // answers 0 or less (no such item).
  template <class T>
  std::optional<T> askRecord(MessageId message, WParam wParam) const {
    T record{};
    if (send(message, wParam, PointerParam(&record), 0) <= 0) return std::nullopt;
    return record;
  }
  // An index as a message parameter (-1 stays -1).
  static WParam IndexParam(int index) { return static_cast<WParam>(static_cast<LParam>(index)); }
  // A pointer as a message parameter.
  template <class T>
  static LParam PointerParam(T* pointer) {
    return reinterpret_cast<LParam>(pointer);
  }

 private:
  WindowHandle window_ = nullptr;
};

}  // namespace platform::ui
