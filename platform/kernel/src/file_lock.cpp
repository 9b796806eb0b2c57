#include "platform/kernel/file_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

#include "descriptor_io.h"
#include "temporary_file.h"

namespace platform {
namespace {

std::string LockFileOf(const detail::TargetPath& target) { return target.folder + "." + target.name + ".lock"; }

int OpenLockFile(const std::string& path, bool& created) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  created = fd >= 0;
  if (fd >= 0 || errno != EEXIST) return fd;
  do {
    fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace

std::optional<FileLock> FileLock::Acquire(std::string_view path, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  const std::optional<detail::TargetPath> target = detail::ResolveTarget(path);
  if (!target) return std::nullopt;
  bool created = false;
  const int fd = OpenLockFile(LockFileOf(*target), created);
  if (fd < 0) return std::nullopt;
  FileLock lock(fd, target->path());
  // A lock file that might not survive a crash could lose the note of an
  // append in progress with it.
  int error = created ? detail::FlushFolder(target->folder) : 0;
  if (error == 0) error = detail::LockExclusive(fd, deadline);
  if (error != 0) {
    lock.release();
    errno = error;
    return std::nullopt;
  }
  return lock;
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    release();
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

FileLock::~FileLock() { release(); }

void FileLock::release() {
  // Closing the only descriptor of the lock file releases its lock.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace platform
