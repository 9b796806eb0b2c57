// The density calculator's list: one row a piece, "%9.1f\t%3s\t%9.1f\t%9.1f\t%9.1f\t%3s"
// of weight, weight unit, length, width, height and dimension unit (the
// first three characters of the units' texts as the lists show them:
// "Lbs", "Kgs"; "In.", "Ft.", "M. ", "cm." in English), 47 characters,
// followed after each recomputation by "\t%9.1f " of the piece's density.
// A row's units are read back by those three characters, so the texts of a
// list differ in them. Every rounding goes through the rating-function
// library's rndoff.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qiv::density {

using Rounding = double (*)(float value, int decimals);

inline constexpr std::size_t kPieceTextLength = 47;

enum class WeightUnit { Pounds, Kilograms };
enum class DimensionUnit { Inches, Feet, Meters, Centimeters };
enum class DensityUnit { PoundsPerCubicFoot, KilogramsPerCubicMeter };

// The units' language texts, in the order of their enums: "Lbs.", "Kgs.";
// "In.", "Ft.", "M.", "cm."; "Lbs/Ft\xB3", "Kgs/M\xB3".
inline constexpr std::array<std::int32_t, 2> kWeightUnitTexts{650, 651};
inline constexpr std::array<std::int32_t, 4> kDimensionUnitTexts{652, 653, 654, 655};
inline constexpr std::array<std::int32_t, 2> kDensityUnitTexts{656, 657};

// The texts the lists show, in the order of the enums.
struct UnitTexts {
  std::array<std::string, 2> weight;
  std::array<std::string, 4> dimension;
};

// The row of a new piece; each value is first rounded to 2 decimals.
std::string DensityRow(Rounding rndoff, double weight, WeightUnit weightUnit, double length, double width,
                       double height, DimensionUnit dimensionUnit, const UnitTexts& units);

// Each row's density in the unit put after its piece, and the shipment's
// density.
struct Recomputed {
  std::vector<std::string> rows;
  double total = 0;
};
Recomputed Recompute(Rounding rndoff, const std::vector<std::string>& rows, DensityUnit densityUnit,
                     const UnitTexts& units);

// The language text of the warning for a dimension above its limit in the
// unit ("Length exceeds 48 feet.", ...); nothing within it.
enum class Dimension { Length, Height, Width };
std::optional<std::int32_t> LimitWarning(Dimension dimension, DimensionUnit unit, double value);

// A field's text as a number, as the C library's atof reads it (0 when it
// holds none).
double NumberIn(std::string_view text);

}  // namespace qiv::density
