// The pictures a message box shows for its icon style (message_box.h).
#pragma once

#include "platform/ui/types.h"

namespace platform::ui::detail {

inline constexpr int kMessageBoxIconSide = 32;  // pixels

// A new bitmap of the style's icon, which the caller deletes; null for a
// style without an icon.
BitmapHandle CreateMessageBoxIcon(unsigned iconStyle);

}  // namespace platform::ui::detail
