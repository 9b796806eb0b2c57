#include "core/class_break_rate.h"

#include <algorithm>

#include "core/class_break_index.h"
#include "engine_state/rating_engine.h"
#include "rating/rate_source.h"
#include "rating/rating.h"

namespace vorn {

int RatedBreakOf(const ClassBreakWork& core, std::int32_t weight) {
  const int b = BreakIndex(core, weight);
  return b < 0 ? b : std::min(b, RatedBreakCount(core) - 1);
}

std::int32_t GetClassBreakRate(RatingEngine& engine, Rating& rating, RateSource& source, std::int32_t weight,
                               std::string_view classCode) {
  const ClassBreakWork& core = rating.core;
  return ClassBreakRateAt(engine, rating, source, ClassIndex(core, classCode), RatedBreakOf(core, weight));
}

std::int32_t ClassBreakRateAt(RatingEngine& engine, Rating& rating, RateSource& source, int c, int b) {
  const ClassBreakWork& core = rating.core;
  if (b < 0 || c < 0) return 0;
  const int breaks = RatedBreakCount(core);
  if (c < RatedClassCount(core) && b < breaks) {
    const std::int32_t cached = core.rateTable.items[static_cast<std::size_t>(4 + breaks * c + b)];
    if (cached != BreakRateTable::kNotFetched) return cached;
  }
  return source.classBreakRate(engine, rating, c, b);
}

bool DiscountedInFull(const ClassBreakWork& core, std::int32_t weight, std::string_view classCode) {
  const auto item = RateItemIndex(core, ClassIndex(core, classCode), RatedBreakOf(core, weight));
  return item && core.rateTable.discountedInFull.test(*item);
}

}  // namespace vorn
