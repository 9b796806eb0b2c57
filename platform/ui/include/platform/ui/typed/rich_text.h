// A rich-text view (controls/rich_text.h) as a typed control: the text
// streamed in, and its background.
#pragma once

#include "platform/ui/color.h"
#include "platform/ui/controls/rich_text.h"
#include "platform/ui/typed/typed_control.h"

namespace platform::ui {

class RichText : public TypedControl {
 public:
  RichText() = default;
  explicit RichText(WindowHandle window);
  // The dialog's item of the id.
  RichText(WindowHandle dialog, int id);

  // Reads the text from the stream in the format (rich_text::FormatText
  // or FormatRtf); the bytes read.
  std::size_t streamIn(rich_text::Stream& stream, WParam format) const;
  // The colour it draws on; the colour before.
  ColorRef setBackgroundColor(ColorRef color) const;
};

}  // namespace platform::ui
