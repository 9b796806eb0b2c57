// The outcome of a package call in its record's Status: four blanks, or the
// failure's code (errors/failure_code.h); a code raised inside the call, or
// any other failure that escapes it, is its outcome too.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>

#include "errors/failure_code.h"

namespace vorn {

template <class Body>
std::int16_t AnswerPackageCall(char* status, Body&& body) {
  std::memset(status, ' ', 4);
  std::int16_t failure;
  try {
    failure = body();
  } catch (...) {
    failure = CaughtFailureCode();
  }
  if (failure != 0) WriteFailureCode(std::span<char, 4>(status, 4), failure);
  return failure;
}

}  // namespace vorn
