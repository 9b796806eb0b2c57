// The "Rowpane" control as a typed control (platform/ui/typed/typed_control.h):
// what a program asks of it, with the request record made inside. Only the
// header: programs load Rowpane32 by name and send it messages, never link it.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/typed/typed_control.h"
#include "rowpane/rowpane.h"

namespace rowpane {

class RowpaneControl : public platform::ui::TypedControl {
 public:
  RowpaneControl() = default;
  explicit RowpaneControl(platform::ui::WindowHandle window) : TypedControl(window, kClassName) {}

  // Asks the parent for the count and shows the first page (the parent
  // answers its requests from now on); false when there is no control.
  bool initialize() const { return send(RPB_INITIALIZE, 0, 0, -1) == 0; }
  // Selects the item whose text the parent finds for the text (brought into
  // view); the item, or -1 when the parent finds none.
  int selectString(std::string_view text) const {
    const std::string search(text);
    ItemRequest request;
    request.search = search.c_str();
    return static_cast<int>(send(RPB_SELECTSTRING, 0, PointerParam(&request), -1));
  }
  // The selected item, or -1.
  int selection() const { return static_cast<int>(send(RPB_GETCURSEL, 0, 0, -1)); }
};

}  // namespace rowpane
