#include "core/class_break_index.h"

#include <algorithm>
#include <array>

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

// A class text as the code fields hold it: NUL-padded to their width (a text
// as long as the field fills it). Texts longer than the field match none.
using CodeField = std::array<char, 6>;

// Whether a NUL-padded code field holds the text: its first characters are
// the text's and, when the text is shorter than the field, a NUL follows.
// Compared byte by byte (no call): this runs for every class at every break.
bool FieldHolds(const CodeField& field, const CodeField& padded, std::size_t length) {
  const std::size_t compared = length < field.size() ? length + 1 : field.size();
  for (std::size_t i = 0; i < compared; ++i)
    if (field[i] != padded[i]) return false;
  return true;
}

}  // namespace

int ClassIndex(const ClassBreakWork& work, std::string_view classText) {
  classText = platform::UntilNul(classText);
  const int count = std::clamp<int>(work.classCount, 0, static_cast<int>(kMaxClasses));
  if (count == 0) return -1;
  static constexpr CodeField kFak{'F', 'A', 'K', 0, 0, 0};
  if (FieldHolds(work.classCodes[0], kFak, 3) || (count == 1 && classText == "FAK")) return 0;
  if (classText.size() > CodeField{}.size()) return -1;
  CodeField padded{};
  classText.copy(padded.data(), classText.size());
  for (int c = 0; c < count; ++c)
    if (FieldHolds(work.classCodes[static_cast<std::size_t>(c)], padded, classText.size())) return c;
  return -1;
}

}  // namespace vorn
