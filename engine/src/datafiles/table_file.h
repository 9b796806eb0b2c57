// Opening the tables of the effective-data folder by their plain names
// (EFCREC.TBL and the tariff-directory files); each successful open is
// recorded in the binary log.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "logs/binary_log.h"
#include "platform/kernel/file.h"

namespace vorn {

std::optional<platform::File> OpenTableFile(std::string_view folder, std::string_view name, const BinaryDebugLog& log);

// A text table read to its end, as a stream is read.
struct TableText {
  bool opened = false;              // false: the file cannot be opened
  std::optional<std::string> text;  // nothing: it cannot be read, or holds more than its bound
};
TableText ReadTableText(std::string_view folder, std::string_view name, std::size_t bound, const BinaryDebugLog& log);

}  // namespace vorn
