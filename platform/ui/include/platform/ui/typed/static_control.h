// A static (controls/static_control.h) as a typed control: its text, or
// the icon or bitmap it shows.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/typed/typed_control.h"

namespace platform::ui {

class StaticControl : public TypedControl {
 public:
  StaticControl() = default;
  explicit StaticControl(WindowHandle window);
  // The dialog's item of the id.
  StaticControl(WindowHandle dialog, int id);

  std::string text() const;
  bool setText(std::string_view text) const;
  // The icon of an Icon static or the bitmap of a Bitmap static (the
  // static does not own it); the answer is the image before.
  BitmapHandle setImage(BitmapHandle image) const;
  BitmapHandle image() const;
};

}  // namespace platform::ui
