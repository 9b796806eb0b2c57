// The factor files an engine has read, parsed: reading the same text with
// the same context and the same parameters before gives the same classes and
// breaks, factors and parameters after, so a text whose file is unchanged is
// parsed once. The text is known by the number of the file contents it was
// read from (platform::File::contentsId, never used for other contents); a
// text not held whole (number 0) is parsed at every read.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "formats/factor_file.h"
#include "formats/parameter_table.h"
#include "formats/tariff_classes.h"

namespace vorn {

class FactorFileCache {
 public:
  // Parsed texts kept (the least recently read goes first): a few tariffs
  // rated in turn.
  static constexpr std::size_t kEntries = 8;

  // ReadFactorFile(text, context, core, factors, parameters), answered from
  // the cache when it holds that reading.
  std::int16_t read(std::uint64_t textId, std::string_view text, const FactorFileContext& context,
                    TariffClassesAndBreaks& core, TariffFactors& factors, ParameterTable& parameters);

  void clear() { entries_.clear(); }

 private:
  struct Entry {
    std::uint64_t textId = 0;
    FactorFileContext context;
    ParameterTable before;
    TariffClassesAndBreaks core;
    TariffFactors factors;
    ParameterTable after;
    std::int16_t code = 0;
    std::uint64_t lastRead = 0;
  };
  std::vector<Entry> entries_;
  std::uint64_t reads_ = 0;
};

}  // namespace vorn
