#include "context/context_fields.h"

#include "platform/kernel/fixed_format.h"
#include "platform/kernel/text.h"

namespace ratekit {

std::string DataDirectory(const RatingContextView& record) {
  return std::string(platform::UntilNul(record.text(context::kDataDirectory)));
}

std::string DataSetFilePath(const RatingContextView& record, std::string_view extension) {
  const std::string_view base =
      platform::TrimTrailing(platform::UntilNul(record.text(context::kTariffBaseName)), platform::trim::kPadding);
  return DataDirectory(record) + std::string(base) + std::string(extension);
}

}  // namespace ratekit
