// Rounding of money held as floating point: floor(value x 10^n + 0.51) / 10^n,
// with the bias 0.51 that the rates were published with (12.4921875 rounds
// to 13 at no decimals, 2.49 to 3 and 2.48 to 2; -1.2 gives -1).
#pragma once

#include <cmath>
#include <cstdint>

namespace platform {

// std::floor, bit for bit, without a call for the values money takes: below
// 2^52 in magnitude a double truncates exactly to a 64-bit integer (zeros
// keep their sign); above it every double is whole already.
inline double Floor(double x) {
  if (!(std::fabs(x) < 4503599627370496.0) || x == 0.0) return std::floor(x);
  const double truncated = static_cast<double>(static_cast<std::int64_t>(x));
  return truncated > x ? truncated - 1.0 : truncated;
}

inline double RoundMoney(double value, int decimals) {
  // No decimals, the most asked for: a scale of exactly 1 changes nothing.
  if (decimals == 0) return Floor(value + 0.51);
  const double scale = std::pow(10.0, decimals);
  return Floor(value * scale + 0.51) / scale;
}

}  // namespace platform
