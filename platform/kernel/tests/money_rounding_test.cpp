// Money rounding: the bias of 0.51, and the floor it rounds with, which must
// be std::floor bit for bit.
#include "platform/kernel/money_rounding.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {
namespace {

TEST(MoneyRounding, RoundsWithTheBiasOfFiftyOneHundredths) {
  EXPECT_EQ(RoundMoney(12.4921875, 0), 13.0);
  EXPECT_EQ(RoundMoney(12.484375, 0), 12.0);
  EXPECT_EQ(RoundMoney(2.49, 0), 3.0);
  EXPECT_EQ(RoundMoney(2.48, 0), 2.0);
  EXPECT_EQ(RoundMoney(-1.2, 0), -1.0);
  EXPECT_EQ(RoundMoney(1.234, 2), std::floor(1.234 * 100.0 + 0.51) / 100.0);
}

TEST(MoneyRounding, FloorIsTheLibrarysBitForBit) {
  const double values[] = {0.0,
                           -0.0,
                           0.49,
                           -0.49,
                           1.0,
                           -1.0,
                           2.5,
                           -2.5,
                           123456.51,
                           -123456.51,
                           4503599627370495.5,
                           -4503599627370495.5,
                           4503599627370496.0,
                           9007199254740993.0,
                           1e300,
                           -1e300,
                           std::numeric_limits<double>::denorm_min(),
                           -std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::nextafter(1.0, 0.0),
                           std::nextafter(-1.0, 0.0)};
  for (const double x : values)
    EXPECT_EQ(std::bit_cast<std::uint64_t>(Floor(x)), std::bit_cast<std::uint64_t>(std::floor(x))) << x;
  EXPECT_TRUE(std::isnan(Floor(std::numeric_limits<double>::quiet_NaN())));
  // A sweep over amounts in cents times percentages, as discounts take them.
  for (std::int64_t cents = -20000; cents <= 20000; cents += 7)
    for (const float percent : {0.05f, 0.1234f, 0.3f, 12.5f, 99.99f}) {
      const double x = static_cast<float>(cents) * percent + 0.51;
      ASSERT_EQ(std::bit_cast<std::uint64_t>(Floor(x)), std::bit_cast<std::uint64_t>(std::floor(x))) << x;
    }
}

}  // namespace
}  // namespace platform
