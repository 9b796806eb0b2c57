// Every data file the engine reads whole has a bound, kept beside its
// format's description: the largest file its format can hold (from the
// record counts it allows), or, for a format that sets no size of its own,
// kOpenEndedFileLimit. A file beyond its bound is that file's read error,
// answered before anything is read or allocated
// (platform::ReadWholeWithin).
#pragma once

#include <cstddef>

namespace vorn {

// Generous for any tariff's file, yet small enough to be held whole.
inline constexpr std::size_t kOpenEndedFileLimit = 64 * 1024 * 1024;

}  // namespace vorn
