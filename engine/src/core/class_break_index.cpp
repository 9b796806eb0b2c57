#include "core/class_break_index.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "platform/kernel/fixed_format.h"

namespace vorn {

int BreakIndex(const ClassBreakWork& work, std::int32_t weight) {
  const int count = std::clamp<int>(work.breakCount, 0, static_cast<int>(kMaxBreaks));
  if (count == 0) return -1;
  if (weight <= work.breakWeights[0]) return 0;
  int found = -1;
  for (int b = 0; b < count; ++b)
    if (work.breakWeights[static_cast<std::size_t>(b)] <= weight) found = b;
  return found;
}

namespace {

// Class codes are compared as the fields hold them: NUL-padded to 6 bytes
// (a text as long as the field fills it); texts longer than the field match
// none. A field holds a text when its first characters are the text's and,
// for a shorter text, a NUL follows: the first min(length + 1, 6) bytes are
// compared, as one number (this runs for every class at every break).
constexpr std::size_t kCodeWidth = 6;
static_assert(sizeof(TariffClassesAndBreaks::classCodes[0]) == kCodeWidth);
static_assert(std::endian::native == std::endian::little, "the masks keep a field's first bytes as its low bytes");

// (read as a 4-byte and a 2-byte piece, so that no partly written word is
// read back)
std::uint64_t CodeBytes(const char* field) {
  std::uint32_t low;
  std::uint16_t high;
  std::memcpy(&low, field, sizeof low);
  std::memcpy(&high, field + sizeof low, sizeof high);
  return low | static_cast<std::uint64_t>(high) << 32;
}

std::uint64_t ComparedMask(std::size_t length) {
  const std::size_t compared = length < kCodeWidth ? length + 1 : kCodeWidth;
  return (std::uint64_t{1} << (8 * compared)) - 1;
}

}  // namespace

int ClassIndex(const ClassBreakWork& work, std::string_view classText) {
  classText = platform::UntilNul(classText);
  const int count = std::clamp<int>(work.classCount, 0, static_cast<int>(kMaxClasses));
  if (count == 0) return -1;
  constexpr std::uint64_t kFak = 'F' | 'A' << 8 | 'K' << 16;
  if ((CodeBytes(work.classCodes[0].data()) & ComparedMask(3)) == kFak || (count == 1 && classText == "FAK")) return 0;
  if (classText.size() > kCodeWidth) return -1;
  // The text as a field holds it, built in a register (bytes written to
  // memory and read back as a word would wait for one another).
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < classText.size(); ++i)
    key |= static_cast<std::uint64_t>(static_cast<unsigned char>(classText[i])) << (8 * i);
  const std::uint64_t mask = ComparedMask(classText.size());
  for (int c = 0; c < count; ++c)
    if ((CodeBytes(work.classCodes[static_cast<std::size_t>(c)].data()) & mask) == key) return c;
  return -1;
}

}  // namespace vorn
