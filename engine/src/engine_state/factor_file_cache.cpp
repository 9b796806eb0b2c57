#include "engine_state/factor_file_cache.h"

#include <algorithm>

namespace vorn {

std::int16_t FactorFileCache::read(std::uint64_t textId, std::string_view text, const FactorFileContext& context,
                                   TariffClassesAndBreaks& core, TariffFactors& factors, ParameterTable& parameters) {
  if (textId == 0) return ReadFactorFile(text, context, core, factors, parameters);
  ++reads_;
  for (Entry& e : entries_)
    if (e.textId == textId && e.context == context && e.before.bytes() == parameters.bytes()) {
      e.lastRead = reads_;
      core = e.core;
      factors = e.factors;
      parameters = e.after;
      return e.code;
    }
  // The reading is kept only once it is whole (a failure, such as memory
  // running out, leaves the cache as it was).
  Entry e;
  e.textId = textId;
  e.context = context;
  e.before = parameters;
  e.code = ReadFactorFile(text, context, core, factors, parameters);
  e.core = core;
  e.factors = factors;
  e.after = parameters;
  e.lastRead = reads_;
  const std::int16_t code = e.code;
  if (entries_.size() == kEntries)
    *std::min_element(entries_.begin(), entries_.end(),
                      [](const Entry& a, const Entry& b) { return a.lastRead < b.lastRead; }) = std::move(e);
  else
    entries_.push_back(std::move(e));
  return code;
}

}  // namespace vorn
