// The steps of the file helpers on descriptors (whole writes, flushes to
// disk, cuts), each passing the check of the injected faults
// (file_faults.h), and the write-permission rule shared by the file classes
// and the file replacement helpers.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <sys/stat.h>

#include "platform/kernel/file_faults.h"

namespace platform::detail {

// The fault set for a step about to be made: 0 none, an errno to fail it
// with, or kEndProcess.
inline constexpr int kEndProcess = -1;
int StepFault(file_faults::Step step);
// Ends the process at once, as a crash would.
[[noreturn]] void EndProcess();
// Whether flushes to disk are skipped (file_faults::SkipFlushes).
bool FlushesSkipped();

// Writes all of data, at the current position or at offset, retrying after
// interruptions and short writes. 0, or the errno of the write that failed.
int WriteWhole(int fd, std::span<const std::uint8_t> data, std::optional<std::int64_t> offset = std::nullopt);
// Flushes a file's (or a folder's) contents to disk: 0 or errno.
int FlushToDisk(int fd);
// Cuts the file (or extends it with zeros) to size bytes: 0 or errno.
int CutTo(int fd, std::int64_t size);

// Takes an exclusive flock of the file by the deadline, trying again after
// short, growing pauses while another descriptor of it holds one: 0,
// ETIMEDOUT, or the errno of a failure.
int LockExclusive(int fd, std::chrono::steady_clock::time_point deadline);

// Whether a file or folder may be written: the process has write permission
// and the mode has at least one write bit. A mode without any counts as
// read-only even for root, whom the permission check lets write anything.
bool AllowsWriting(const std::string& path, const struct stat& st);

}  // namespace platform::detail
