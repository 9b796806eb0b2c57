#include "platform/ui/typed/static_control.h"

#include "platform/ui/controls/static_control.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"

namespace platform::ui {

StaticControl::StaticControl(WindowHandle window) : TypedControl(window, static_control::kClassName) {}

StaticControl::StaticControl(WindowHandle dialog, int id) : StaticControl(DialogItem(dialog, id)) {}

std::string StaticControl::text() const { return *this ? WindowText(window()) : std::string(); }

bool StaticControl::setText(std::string_view text) const { return *this && SetWindowText(window(), text); }

BitmapHandle StaticControl::setImage(BitmapHandle image) const {
  const bool icon = (WindowStyle(window()) & static_control::TypeMask) == static_control::Icon;
  return HandleFromParam<BitmapHandle>(
      send(static_control::SetImage, icon ? static_control::image_kind::Icon : static_control::image_kind::Bitmap,
           HandleToParam(image), 0));
}

BitmapHandle StaticControl::image() const {
  return HandleFromParam<BitmapHandle>(send(static_control::GetImage, 0, 0, 0));
}

}  // namespace platform::ui
