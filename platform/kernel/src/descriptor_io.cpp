#include "descriptor_io.h"

#include <algorithm>
#include <cerrno>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace platform::detail {

int WriteWhole(int fd, std::span<const std::uint8_t> data, std::optional<std::int64_t> offset) {
  if (offset && *offset < 0) return EINVAL;
  const int fault = StepFault(file_faults::kWrite);
  // A crash in the middle of a write leaves part of it written.
  if (fault == kEndProcess) {
    WriteWhole(fd, data.first(data.size() / 2), offset);
    EndProcess();
  }
  if (fault != 0) return fault;
  std::size_t done = 0;
  while (done < data.size()) {
    const std::size_t rest = data.size() - done;
    const ssize_t n =
        offset ? ::pwrite(fd, data.data() + done, rest, static_cast<off_t>(*offset + static_cast<std::int64_t>(done)))
               : ::write(fd, data.data() + done, rest);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return ENOSPC;  // a regular file that takes nothing more
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

int FlushToDisk(int fd) {
  const int fault = StepFault(file_faults::kFlush);
  if (fault == kEndProcess) EndProcess();
  if (fault != 0) return fault;
  if (FlushesSkipped()) return 0;
  return ::fsync(fd) == 0 ? 0 : errno;
}

int CutTo(int fd, std::int64_t size) {
  const int fault = StepFault(file_faults::kCut);
  if (fault == kEndProcess) EndProcess();
  if (fault != 0) return fault;
  int result;
  do {
    result = ::ftruncate(fd, static_cast<off_t>(size));
  } while (result != 0 && errno == EINTR);
  return result == 0 ? 0 : errno;
}

int LockExclusive(int fd, std::chrono::steady_clock::time_point deadline) {
  using Clock = std::chrono::steady_clock;
  auto pause = std::chrono::microseconds(200);
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) return errno;
    const auto now = Clock::now();
    if (now >= deadline) return ETIMEDOUT;
    std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
    pause = std::min<std::chrono::microseconds>(pause * 2, std::chrono::milliseconds(10));
  }
  return 0;
}

bool AllowsWriting(const std::string& path, const struct stat& st) {
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(path.c_str(), W_OK) == 0;
}

}  // namespace platform::detail
