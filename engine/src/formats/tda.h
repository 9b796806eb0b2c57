// TDA.SEQ: the states and provinces by number. One line per state,
// "%2hd%3s": a two-digit state number and a code whose first two characters
// are the state or province abbreviation; lines are held in file order,
// which is the order of the state numbers. State numbers have two digits,
// so a table holds about a hundred 6-byte lines; a file of more than 64 KiB
// is no state table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "logs/binary_log.h"

namespace vorn {

struct StateEntry {
  std::int16_t number = 0;
  std::array<char, 2> abbreviation{};
};

class StateTable {
 public:
  static constexpr const char* kFileName = "TDA.SEQ";
  static constexpr std::size_t kMaxFileSize = 64 * 1024;

  // Loads TDA.SEQ from the folder: 0; 101 when it cannot be opened; 120
  // when no table can be built from it (it cannot be read, holds more than
  // kMaxFileSize bytes, or no line gives a state).
  std::int16_t load(std::string_view folder, const BinaryDebugLog& log);
  void clear() { entries_.clear(); }

  // The abbreviation of a state number, or "**" when the table has none.
  std::string lookupStateCode(std::int16_t number) const;
  const std::vector<StateEntry>& entries() const { return entries_; }

 private:
  std::vector<StateEntry> entries_;
};

}  // namespace vorn
