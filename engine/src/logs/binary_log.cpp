#include "logs/binary_log.h"

#include <algorithm>
#include <array>
#include <unistd.h>
#include <vector>

#include "platform/kernel/append_file.h"
#include "platform/kernel/byte_record.h"
#include "platform/kernel/critical_section.h"

namespace vorn {
namespace {

platform::CriticalSection& BinaryLogLock() {
  static platform::CriticalSection lock;
  return lock;
}

}  // namespace

void AppendBinaryLogRecord(std::uint32_t kind, std::span<const std::uint8_t> data) {
  std::vector<std::uint8_t> record(binary_log::kHeaderSize + data.size());
  platform::StoreLittleEndian<std::uint32_t>(record.data(), static_cast<std::uint32_t>(data.size()));
  platform::StoreLittleEndian<std::uint32_t>(record.data() + 4, kind);
  platform::StoreLittleEndian<std::uint32_t>(record.data() + 8, static_cast<std::uint32_t>(::gettid()));
  std::copy(data.begin(), data.end(), record.begin() + binary_log::kHeaderSize);

  platform::CriticalSectionGuard guard(&BinaryLogLock());
  // A record that cannot be written whole is lost, and the file stays as it
  // was, so that the records after it are read in step.
  platform::AppendToFile(binary_log::kFileName, record, {.flush = false});
}

void BinaryDebugLog::fileOpened(std::string_view fullName) const {
  if (!isOn()) return;
  std::array<std::uint8_t, binary_log::kFileNameLength> name{};
  std::copy_n(fullName.begin(), std::min(fullName.size(), name.size() - 1), name.begin());
  AppendBinaryLogRecord(binary_log::kFileOpened, name);
}

}  // namespace vorn
