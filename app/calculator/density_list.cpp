#include "calculator/density_list.h"

#include <array>
#include <cstdlib>

#include "platform/kernel/fixed_format.h"

namespace qiv::density {
namespace {

std::string Decimal(double value) { return platform::DecimalText(value, 9, 1); }

// A unit's three characters in the row: the weight unit's right-aligned
// ("%3s"), the dimension unit's first three with blanks after ("M. ").
std::string WeightField(std::string_view unit) {
  std::string text(unit.substr(0, 3));
  if (text.size() < 3) text.insert(0, 3 - text.size(), ' ');
  return text;
}
std::string DimensionField(std::string_view unit) {
  std::string text(unit.substr(0, 3));
  text.resize(3, ' ');
  return text;
}

// The row's tab-separated fields.
std::vector<std::string_view> Fields(std::string_view row) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = row.find('\t', start);
    fields.push_back(row.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// The unit whose text's first three characters the row's field holds;
// nothing for another.
template <std::size_t N>
std::optional<std::size_t> UnitIn(std::string_view field, const std::array<std::string, N>& texts,
                                  std::string (*fieldOf)(std::string_view)) {
  for (std::size_t i = 0; i < N; ++i)
    if (fieldOf(texts[i]) == field) return i;
  return std::nullopt;
}

// Cubic units of the dimension unit in the density's cubic unit.
double CubeFactor(std::optional<std::size_t> dimensionUnit, bool pounds) {
  if (!dimensionUnit) return 0;
  switch (static_cast<DimensionUnit>(*dimensionUnit)) {
    case DimensionUnit::Feet: return pounds ? 1.0 : 0.0283;
    case DimensionUnit::Inches: return pounds ? 0.0005787 : 0.0000164;
    case DimensionUnit::Meters: return pounds ? 35.3134 : 1.0;
    case DimensionUnit::Centimeters: return pounds ? 0.0000353 : 0.000001;
  }
  return 0;
}

// Each unit's limits and the language texts of their warnings ("Length
// exceeds 48 feet.", "Height exceeds 8 feet.", "Width exceeds 8 feet.", ...).
struct Limit {
  DimensionUnit unit;
  double length, height, width;
  std::int32_t lengthText, heightText, widthText;
};
constexpr std::array<Limit, 4> kLimits{{
    {DimensionUnit::Feet, 48, 8, 8, 660, 661, 662},
    {DimensionUnit::Inches, 576, 96, 96, 663, 664, 665},
    {DimensionUnit::Meters, 14.6, 2.4, 2.4, 666, 667, 668},
    {DimensionUnit::Centimeters, 1463, 243.8, 243.8, 669, 670, 671},
}};

}  // namespace

double NumberIn(std::string_view text) {
  const std::string copy(text);
  return std::strtod(copy.c_str(), nullptr);
}

std::string DensityRow(Rounding rndoff, double weight, WeightUnit weightUnit, double length, double width,
                       double height, DimensionUnit dimensionUnit, const UnitTexts& units) {
  const auto r2 = [&](double v) { return rndoff(static_cast<float>(v), 2); };
  return Decimal(r2(weight)) + "\t" + WeightField(units.weight[static_cast<std::size_t>(weightUnit)]) + "\t" +
         Decimal(r2(length)) + "\t" + Decimal(r2(width)) + "\t" + Decimal(r2(height)) + "\t" +
         DimensionField(units.dimension[static_cast<std::size_t>(dimensionUnit)]);
}

Recomputed Recompute(Rounding rndoff, const std::vector<std::string>& rows, DensityUnit densityUnit,
                     const UnitTexts& units) {
  const auto r1 = [&](double v) { return rndoff(static_cast<float>(v), 1); };
  const bool pounds = densityUnit == DensityUnit::PoundsPerCubicFoot;
  Recomputed out;
  double totalWeight = 0;
  double totalCube = 0;
  for (const std::string& row : rows) {
    const std::vector<std::string_view> f = Fields(row);
    const auto field = [&](std::size_t i) { return i < f.size() ? f[i] : std::string_view(); };
    double w = r1(NumberIn(field(0)));
    const double l = r1(NumberIn(field(2)));
    const double b = r1(NumberIn(field(3)));
    const double h = r1(NumberIn(field(4)));
    const std::optional<std::size_t> weightUnit = UnitIn(field(1), units.weight, WeightField);
    if (weightUnit == static_cast<std::size_t>(WeightUnit::Kilograms) && pounds) w *= 2.205;
    if (weightUnit == static_cast<std::size_t>(WeightUnit::Pounds) && !pounds) w *= 0.4536;
    const double c = r1(l * b * h) * CubeFactor(UnitIn(field(5), units.dimension, DimensionField), pounds);
    double d = 0;
    if (c != 0) {
      d = r1(w / c);
      if (d < 0.1) d = 0.1;
    }
    out.rows.push_back(row.substr(0, kPieceTextLength) + "\t" + Decimal(r1(d)) + " ");
    totalWeight += w;
    totalCube += c;
  }
  double total = totalWeight > 0 && totalCube > 0 ? totalWeight / totalCube : 0;
  if (total < 0.1) total = 0.1;
  out.total = r1(total);
  return out;
}

std::optional<std::int32_t> LimitWarning(Dimension dimension, DimensionUnit unit, double value) {
  for (const Limit& limit : kLimits) {
    if (limit.unit != unit) continue;
    switch (dimension) {
      case Dimension::Length: return value > limit.length ? std::optional(limit.lengthText) : std::nullopt;
      case Dimension::Height: return value > limit.height ? std::optional(limit.heightText) : std::nullopt;
      case Dimension::Width: return value > limit.width ? std::optional(limit.widthText) : std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace qiv::density
