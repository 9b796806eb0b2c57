// The statuses the service guide answers: four decimal digits in the
// engine's records, digits NUL-padded in the exchange block. They share the
// engine's code space (702, and 1001 done to 1105), each defined once in the
// engine's public vorn32/guide_statuses.h; only the application's terminal
// detail answers 1 for success.
#pragma once

#include "vorn32/guide_statuses.h"

namespace lanebook {

namespace code = vorn::code;

namespace status {
inline constexpr int kTerminalFound = 1;
}  // namespace status

}  // namespace lanebook
