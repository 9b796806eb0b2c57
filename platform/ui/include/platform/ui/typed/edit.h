// An edit field (controls/edit.h) as a typed control: its text, its limit
// and its selection.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/typed/typed_control.h"

namespace platform::ui {

class Edit : public TypedControl {
 public:
  Edit() = default;
  explicit Edit(WindowHandle window);
  // The dialog's item of the id.
  Edit(WindowHandle dialog, int id);

  std::string text() const;
  // Sets the whole text (not held to the limit, which binds typing).
  bool setText(std::string_view text) const;
  // The most characters typing may give; 0: no limit (edit::kNoLimit).
  void setLimit(int characters) const;
  int limit() const;
  void selectAll() const;
};

}  // namespace platform::ui
