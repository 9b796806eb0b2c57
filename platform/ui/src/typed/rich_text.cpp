#include "platform/ui/typed/rich_text.h"

#include "platform/ui/dialog.h"

namespace platform::ui {

RichText::RichText(WindowHandle window) : TypedControl(window, rich_text::kClassName) {}

RichText::RichText(WindowHandle dialog, int id) : RichText(DialogItem(dialog, id)) {}

std::size_t RichText::streamIn(rich_text::Stream& stream, WParam format) const {
  const LResult read = send(rich_text::StreamIn, format, PointerParam(&stream), 0);
  return read > 0 ? static_cast<std::size_t>(read) : 0;
}

ColorRef RichText::setBackgroundColor(ColorRef color) const {
  return static_cast<ColorRef>(send(rich_text::SetBackgroundColor, 0, static_cast<LParam>(color), 0));
}

}  // namespace platform::ui
