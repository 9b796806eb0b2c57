// Test support: the lane the light-edition tariffs of the rating tests rate
// (10001 to 20010: 400 pounds of class 85 and 300 of class 100) and its
// answer when the record found holds a minimum, 30.00 at break 0 and 25.00
// at break 1 (500 pounds), rated with tariff number 5's tables (classes 100,
// 85 and 70, class 85 at 90 percent): 700 pounds is break 1, class 100
// 2500 x 10000 = 2500, class 85 2500 x 9000 = 2250; 300 x 2500 / 100 = 7500
// + 400 x 2250 / 100 = 9000: 165.00, above the minimum.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "ratings/rating_fixture.h"

namespace vorn::testing {

// The lane's points and matrix: points 1 (10001-10099) and 3 (20000-20099),
// whose cell names rate record 2; the tariff's rate records 0 and 1, which
// name no number (the block's records go on with record 2).
inline constexpr std::string_view kLightLanePoints = R"(
points tariff=TSTFRT01
  point low=10001 high=10099 number=1
  point low=20000 high=20099 number=3
matrix tariff=TSTFRT01
  pair a=1 b=3 value=2
rates tariff=TSTFRT01
  record head="001 00000A"
  record head="001 00000A"
)";

inline ShipmentRequest LightLane() {
  return ShipmentRequest{}.destination("20010").detailCount("02").line(0, "85", "000400").line(1, "100", "000300");
}

// Tariff number 5's classes and breaks go to the answer: class 85 second
// (1676 + 6), 3 classes and 2 breaks (the 16-bit counts at 1876).
inline ExpectedAnswer LightLaneAnswer(std::string_view rateBasis, std::int32_t minimum) {
  return {.tariffUsed = "TSTFRT01",
          .effectiveDate = "01-01-2024",
          .rateBasis = std::string(rateBasis),
          .actualWeight = "000700",
          .billedWeight = "000700",
          .lines = {{"0022.50", "000090.00"}, {"0025.00", "000075.00"}},
          .deficitRate = "0000.00",
          .deficitWeight = "000000",
          .deficitCharge = "000000.00",
          .grossCharge = "000165.00",
          .netCharge = "0165.00",
          .appliedMinimum = minimum,
          .discounts = kNoDiscounts,
          .fields = {{1676 + 6, std::string("85\0\0\0\0", 6)}, {1876, std::string("\x03\0\x02\0", 4)}}};
}

}  // namespace vorn::testing
