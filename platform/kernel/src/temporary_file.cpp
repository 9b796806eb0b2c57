#include "temporary_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "descriptor_io.h"
#include "platform/kernel/path.h"

namespace platform::detail {
namespace {

std::string FolderForSystem(const std::string& folder) { return folder.empty() ? "." : folder; }

int OpenNew(const std::string& path, mode_t mode) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// The errno an injected fault gives a rename, 0 for none.
int RenameFault() {
  const int fault = StepFault(file_faults::kRename);
  if (fault == kEndProcess) EndProcess();
  return fault;
}

// A temporary file is named ".NAME.PID-N.tmp" after its target NAME, the
// process that writes it and a number of that process. Names long enough to
// pass the system's limit once the suffix is added are cut; the suffix alone
// makes the name unique.
constexpr std::size_t kNameKept = 200;
constexpr std::string_view kSuffix = ".tmp";

std::string TemporaryStem(const TargetPath& target) { return "." + target.name.substr(0, kNameKept) + "."; }

// The process that wrote the temporary file of this name (a name of the
// stem), or nothing when the name is not one of a temporary file.
std::optional<pid_t> WriterOf(std::string_view name, std::string_view stem) {
  if (!name.starts_with(stem) || !name.ends_with(kSuffix)) return std::nullopt;
  const std::string_view middle = name.substr(stem.size(), name.size() - stem.size() - kSuffix.size());
  const std::size_t dash = middle.find('-');
  const auto digits = [](std::string_view text) {
    return !text.empty() && text.size() <= 9 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (dash == std::string_view::npos || !digits(middle.substr(0, dash)) || !digits(middle.substr(dash + 1)))
    return std::nullopt;
  return static_cast<pid_t>(std::stol(std::string(middle.substr(0, dash))));
}

bool Runs(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

// Removes the temporary files of the target left by processes that ended
// before they could move or remove them (killed, say).
void RemoveStaleTemporaries(const TargetPath& target) {
  const std::string folder = FolderForSystem(target.folder);
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  const std::string stem = TemporaryStem(target);
  const pid_t self = ::getpid();
  while (const dirent* entry = ::readdir(dir)) {
    const std::optional<pid_t> writer = WriterOf(entry->d_name, stem);
    if (writer && *writer != self && !Runs(*writer)) ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}

}  // namespace

std::optional<TargetPath> ResolveTarget(std::string_view path) {
  const std::string native = NativePath(path);
  if (native.empty() || EndsWithPathSeparator(native)) {
    errno = EISDIR;
    return std::nullopt;
  }
  TargetPath target;
  std::string spelled = native;
  if (std::optional<std::string> existing = FindExistingPath(native)) {
    spelled = std::move(*existing);
    target.exists = true;
  }
  const std::size_t slash = spelled.rfind('/');
  target.folder = slash == std::string::npos ? std::string() : spelled.substr(0, slash + 1);
  target.name = spelled.substr(slash == std::string::npos ? 0 : slash + 1);
  if (!target.exists && !target.folder.empty()) {
    if (std::optional<std::string> folder = FindExistingPath(target.folder))
      target.folder = WithTrailingSeparator(*folder);
  }
  return target;
}

int CheckWritable(const TargetPath& target) {
  struct stat st;
  const std::string folder = FolderForSystem(target.folder);
  if (::stat(folder.c_str(), &st) != 0) return errno;
  if (!S_ISDIR(st.st_mode)) return ENOTDIR;
  if (!AllowsWriting(folder, st)) return EACCES;
  const std::string path = target.path();
  if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
  if (S_ISDIR(st.st_mode)) return EISDIR;
  return AllowsWriting(path, st) ? 0 : EACCES;
}

std::string TemporaryName(const TargetPath& target) {
  static std::atomic<unsigned> counter{0};
  return target.folder + TemporaryStem(target) + std::to_string(::getpid()) + "-" +
         std::to_string(counter.fetch_add(1) % 1000000000u) + std::string(kSuffix);
}

TemporaryFile::TemporaryFile(const TargetPath& target, const NewFileMode& mode) {
  RemoveStaleTemporaries(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    path_ = TemporaryName(target);
    fd_ = OpenNew(path_, mode.exact ? S_IRUSR | S_IWUSR : 0666);
    if (fd_ >= 0 || errno != EEXIST) break;
  }
  if (fd_ < 0) {
    createError_ = errno;
    return;
  }
  created_ = true;
  if (mode.exact && ::fchmod(fd_, static_cast<mode_t>(*mode.exact & 07777)) != 0) createError_ = errno;
}

TemporaryFile::~TemporaryFile() {
  if (fd_ >= 0) ::close(fd_);
  if (created_ && !placed_) ::unlink(path_.c_str());
  if (!oldFile_.empty()) ::unlink(oldFile_.c_str());
}

int TemporaryFile::flushAndClose() {
  int error = FlushToDisk(fd_);
  if (::close(fd_) != 0 && error == 0) error = errno;
  fd_ = -1;
  return error;
}

int TemporaryFile::replace(const TargetPath& target) {
  if (const int fault = RenameFault()) return fault;
  const std::string path = target.path();
  // The old file keeps a second name until the replacement is known to
  // outlive a crash (where the file system has hard links).
  std::string oldFile = TemporaryName(target);
  if (::link(path.c_str(), oldFile.c_str()) != 0) oldFile.clear();
  if (::rename(path_.c_str(), path.c_str()) != 0) {
    const int error = errno;
    if (!oldFile.empty()) ::unlink(oldFile.c_str());
    return error;
  }
  placed_ = true;
  oldFile_ = std::move(oldFile);
  return 0;
}

void TemporaryFile::undoReplace(const TargetPath& target) {
  if (!placed_) return;
  const std::string path = target.path();
  if (!oldFile_.empty()) {
    if (::rename(oldFile_.c_str(), path.c_str()) == 0) oldFile_.clear();
  } else if (!target.exists) {
    ::unlink(path.c_str());
  }
}

int TemporaryFile::placeIfAbsent(const TargetPath& target) {
  if (const int fault = RenameFault()) return fault;
  const std::string path = target.path();
  if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
    placed_ = true;
    return 0;
  }
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without the exclusive rename: a hard link is made only
  // when the name is free, too.
  if (::link(path_.c_str(), path.c_str()) != 0) return errno;
  ::unlink(path_.c_str());
  placed_ = true;
  return 0;
}

int FlushFolder(const std::string& folder) {
  const int fd = ::open(FolderForSystem(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = FlushToDisk(fd);
  ::close(fd);
  return error;
}

}  // namespace platform::detail
