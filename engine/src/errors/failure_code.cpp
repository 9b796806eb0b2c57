#include "errors/failure_code.h"

#include <new>

#include "errors/engine_error.h"
#include "platform/kernel/fixed_format.h"

namespace vorn {

std::int16_t CaughtFailureCode() noexcept {
  try {
    throw;
  } catch (const EngineError& e) {
    return e.code == 0 ? code::kPricingExceedsLimits : e.code;
  } catch (const std::bad_alloc&) {
    return code::kMemoryError;
  } catch (...) {
    return code::kInternalError;
  }
}

void WriteFailureCode(std::span<char, 4> field, std::int16_t code) {
  if (!platform::FormatZeroPadded(field, code)) platform::FormatZeroPadded(field, code::kPricingExceedsLimits);
}

}  // namespace vorn
