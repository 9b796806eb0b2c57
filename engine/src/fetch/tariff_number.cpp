#include "fetch/tariff_number.h"

#include <limits>
#include <string_view>

#include "formats/rate_record.h"
#include "platform/kernel/digits.h"
#include "platform/kernel/text.h"

namespace vorn {

int RecordTariffNumber(const RateRecord& record) {
  const std::string_view digits = platform::TrimLeading(record.field(RateRecord::kGroupCode));
  return static_cast<int>(platform::LeadingDigits(digits, std::numeric_limits<int>::max()).value);
}

}  // namespace vorn
