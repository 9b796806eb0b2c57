// The help-topic table: the raw data resource "HELPTRAN" compiled into the
// program, pairs of little-endian 16-bit numbers (a control or command id,
// the help context of its page) ending with the pair 0, 0. Several ids may
// share one context. Beside it, the rows a dialog fills from its data (an
// accessorial a row, a discount percentage a weight break) answer one
// context for every control of theirs.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace qiv {

inline constexpr const char* kHelpTopicResource = "HELPTRAN";

class HelpTranTable {
 public:
  HelpTranTable() = default;
  explicit HelpTranTable(std::span<const std::uint8_t> pairs) : pairs_(pairs) {}
  // The program's table (empty when the program has none).
  static HelpTranTable FromResource();

  // The context of the first pair with the id, searched from the start up
  // to the end pair (or the end of the data, when it has none); nothing for
  // id 0 or an id that has no pair.
  std::optional<std::uint32_t> contextOf(int id) const;

 private:
  std::span<const std::uint8_t> pairs_;
};

// The controls (first to last id) of the rows of a dialog that answer one
// help context, outside the table.
struct HelpRows {
  int dialogId;
  int first;
  int last;
  std::uint32_t context;
};
inline constexpr HelpRows kHelpRows[] = {
    {549, 2160, 2204, 26},   // the accessorials' check boxes, units and values (rows 0-14)
    {2405, 4681, 4691, 78},  // the discount percentages of the first column
    {2405, 4694, 4703, 78},  // and of the second
    {2405, 4705, 4705, 78},
};

// The help context of a control of a dialog, or of a command (any dialog):
// the table's pair for the id, else the context of the rows it belongs to;
// nothing for id 0 or an id without either.
std::optional<std::uint32_t> HelpContextOf(const HelpTranTable& table, int dialogId, int id);

}  // namespace qiv
