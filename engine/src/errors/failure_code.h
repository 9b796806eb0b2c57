// The code a failure answers with. Inside the engine a step raises its code
// (errors/engine_error.h); whatever else escapes a rating, an initialisation
// or an export is a failure too, and the caller sees it as a code: memory
// that could not be had is 201 "Memory error", any other exception the
// engine's own 900 "Engine internal error". Never success.
#pragma once

#include <cstdint>
#include <span>

namespace vorn {

// The code of the exception being handled; call it only inside a catch
// block. A raised code is itself (0, which no step means, is 145).
std::int16_t CaughtFailureCode() noexcept;

// Writes a failure's code into a 4-character return code or status field,
// "%04d" of the 16-bit code ("0217", "-001" for 65535); a code that does not
// fit four characters is written as 145.
void WriteFailureCode(std::span<char, 4> field, std::int16_t code);

}  // namespace vorn
