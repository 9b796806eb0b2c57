// A machine-wide lock on one file of the system, for writers that read a
// file, change it and replace it, or append to it, while other threads or
// processes may do the same: an exclusive advisory lock (flock) on the
// hidden file ".NAME.lock" beside the file NAME, which is made when first
// needed and stays. One FileLock holds it at a time, whatever the thread or
// process; it is released when the FileLock goes, or its process ends. The
// file itself need not exist. Every writer of a file that others may write
// at the same time takes its lock, and reads the file afresh under it.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class FileLock {
 public:
  static constexpr std::chrono::milliseconds kWait{30000};

  // Waits at most timeout for the lock of the file at path (matched without
  // regard to case). Nothing, errno set, when another holder kept it that
  // long (ETIMEDOUT) or the lock file cannot be made or opened.
  static std::optional<FileLock> Acquire(std::string_view path, std::chrono::milliseconds timeout = kWait);

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  // The locked file: its existing spelling, else the one given.
  const std::string& path() const { return path_; }
  // The lock file, open for reading and writing: what a holder notes in it
  // is there for the next holder (the append helper keeps the note of an
  // append in progress there).
  int noteDescriptor() const { return fd_; }

 private:
  FileLock(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  void release();
  int fd_ = -1;
  std::string path_;
};

}  // namespace platform
