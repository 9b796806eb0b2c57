#include "platform/kernel/append_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "append_note.h"
#include "descriptor_io.h"
#include "platform/kernel/file_lock.h"
#include "platform/kernel/path.h"
#include "temporary_file.h"

namespace platform {
namespace {

using detail::AppendNote;

// A descriptor closed when it goes.
struct Descriptor {
  int fd = -1;
  Descriptor() = default;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// Opens an existing regular file for writing in place: 0 or errno.
int OpenForWriting(const std::string& path, Descriptor& file, struct stat& st) {
  do {
    file.fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  } while (file.fd < 0 && errno == EINTR);
  if (file.fd < 0) return errno;
  if (::fstat(file.fd, &st) != 0) return errno;
  if (S_ISDIR(st.st_mode)) return EISDIR;
  return detail::AllowsWriting(path, st) ? 0 : EACCES;
}

int Flushed(bool flush, int fd) { return flush ? detail::FlushToDisk(fd) : 0; }

class Appender {
 public:
  Appender(const FileLock& lock, std::span<const std::uint8_t> data, const AppendOptions& options, AppendResult& result)
      : lock_(lock), data_(data), options_(options), result_(result) {}

  // Puts back an append that a crash cut short, as its note says: 0 or errno.
  int finishInterruptedAppend() {
    const int lockFd = lock_.noteDescriptor();
    struct stat noteSt;
    if (::fstat(lockFd, &noteSt) != 0) return errno;
    if (noteSt.st_size == 0) return 0;
    if (const std::optional<AppendNote> note = detail::ReadAppendNote(lockFd)) {
      Descriptor file;
      struct stat st;
      std::int64_t size = 0;
      const std::optional<std::string> existing = FindExistingPath(lock_.path());
      // A file removed or replaced since is not the one the note is about.
      if (existing && OpenForWriting(*existing, file, st) == 0 && detail::IdentityOf(file.fd, size) == note->file &&
          size >= note->sizeBefore) {
        if (const int error = detail::PutBack(file.fd, *note)) return error;
        if (const int error = Flushed(options_.flush, file.fd)) return error;
      }
    }
    if (const int error = detail::ClearAppendNote(lockFd)) return error;
    return Flushed(options_.flush, lockFd);
  }

  // Makes the file with the data. False when a file of its name appeared
  // meanwhile (made by a writer that does not lock), which is then
  // appended to.
  bool makeWithData() {
    const std::optional<detail::TargetPath> target = detail::ResolveTarget(lock_.path());
    if (!target) return finishWith(AppendStep::Create, errno);
    detail::TemporaryFile temporary(*target, options_.mode);
    if (const int error = temporary.createError()) return finishWith(AppendStep::Create, error);
    if (const int error = writeHeadingAndData(temporary.fd(), 0)) return finishWith(AppendStep::Write, error);
    if (const int error = temporary.flushAndClose()) return finishWith(AppendStep::Flush, error);
    const int placed = temporary.placeIfAbsent(*target);
    if (placed == EEXIST) return false;
    if (placed != 0) return finishWith(AppendStep::Create, placed);
    if (const int error = detail::FlushFolder(target->folder)) {
      // Not reported as made while it may not outlive a crash.
      ::unlink(target->path().c_str());
      return finishWith(AppendStep::Flush, error);
    }
    result_.created = true;
    return true;
  }

  void appendTo(const std::string& path) {
    result_.path = path;
    Descriptor file;
    struct stat st;
    if (const int error = OpenForWriting(path, file, st)) {
      finishWith(AppendStep::Open, error);
      return;
    }
    if (options_.startAnewFrom && st.st_size >= *options_.startAnewFrom) {
      startAnew(path);
      return;
    }
    if (data_.empty()) return;
    AppendNote note;
    const std::optional<detail::FileIdentity> identity = detail::IdentityOf(file.fd, note.sizeBefore);
    if (!identity) {
      finishWith(AppendStep::Open, errno);
      return;
    }
    note.file = *identity;
    std::int64_t at = note.sizeBefore;
    if (options_.endMark && at > 0) {
      std::uint8_t last = 0;
      if (::pread(file.fd, &last, 1, at - 1) != 1) {
        finishWith(AppendStep::Open, errno == 0 ? EIO : errno);
        return;
      }
      if (last == *options_.endMark) {
        note.overwrittenMark = last;
        --at;
      }
    }
    const int lockFd = lock_.noteDescriptor();
    if (const int error = detail::WriteAppendNote(lockFd, note)) {
      dropNote();
      finishWith(AppendStep::Write, error);
    } else if (const int flushError = Flushed(options_.flush, lockFd)) {
      dropNote();
      finishWith(AppendStep::Flush, flushError);
    } else if (const int writeError = writeHeadingAndData(file.fd, at)) {
      putBack(file.fd, note, AppendStep::Write, writeError);
    } else if (const int dataFlushError = Flushed(options_.flush, file.fd)) {
      putBack(file.fd, note, AppendStep::Flush, dataFlushError);
    } else if (const int clearError = detail::ClearAppendNote(lockFd)) {
      putBack(file.fd, note, AppendStep::Flush, clearError);
    } else if (const int clearFlushError = Flushed(options_.flush, lockFd)) {
      // A note that may come back after a crash would take the data away.
      putBack(file.fd, note, AppendStep::Flush, clearFlushError);
    }
  }

 private:
  // Writes the data at offset at, after the heading when the file holds
  // nothing yet: 0 or errno.
  int writeHeadingAndData(int fd, std::int64_t at) {
    if (at == 0 && !options_.heading.empty()) {
      const auto heading =
          std::span(reinterpret_cast<const std::uint8_t*>(options_.heading.data()), options_.heading.size());
      if (const int error = detail::WriteWhole(fd, heading, 0)) return error;
      at = static_cast<std::int64_t>(heading.size());
    }
    return detail::WriteWhole(fd, data_, at);
  }

  bool finishWith(AppendStep step, int error) {
    result_.failedStep = step;
    result_.error = error;
    return true;
  }

  void dropNote() {
    if (detail::ClearAppendNote(lock_.noteDescriptor()) == 0) Flushed(options_.flush, lock_.noteDescriptor());
  }

  // The append failed at step: the file is put back as it was, and the
  // note dropped. When the file cannot be put back the note stays, for the
  // next append to put it back.
  void putBack(int fd, const AppendNote& note, AppendStep step, int error) {
    if (detail::PutBack(fd, note) != 0 || Flushed(options_.flush, fd) != 0) {
      finishWith(AppendStep::Undo, error);
      return;
    }
    dropNote();
    finishWith(step, error);
  }

  void startAnew(const std::string& path) {
    const ReplaceResult replaced = ReplaceFile(path, data_, {.mode = options_.mode});
    switch (replaced.failedStep) {
      case ReplaceStep::None: return;
      case ReplaceStep::Create: finishWith(AppendStep::Create, replaced.error); return;
      case ReplaceStep::Write:
      case ReplaceStep::Rename: finishWith(AppendStep::Write, replaced.error); return;
      case ReplaceStep::Flush:
      case ReplaceStep::FolderFlush: finishWith(AppendStep::Flush, replaced.error); return;
    }
  }

  const FileLock& lock_;
  std::span<const std::uint8_t> data_;
  const AppendOptions& options_;
  AppendResult& result_;
};

}  // namespace

AppendResult AppendToFile(std::string_view path, std::span<const std::uint8_t> data, const AppendOptions& options) {
  AppendResult result;
  const auto failed = [&result](AppendStep step, int error) {
    result.failedStep = step;
    result.error = error;
    return result;
  };
  const std::optional<detail::TargetPath> target = detail::ResolveTarget(path);
  if (!target) return failed(AppendStep::Open, errno);
  result.path = target->path();
  struct stat st;
  if (target->exists && ::stat(result.path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
    // A device or a pipe takes the data as it comes; nothing is kept to put back.
    Descriptor device;
    do {
      device.fd = ::open(result.path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    } while (device.fd < 0 && errno == EINTR);
    if (device.fd < 0) return failed(AppendStep::Open, errno);
    if (const int error = detail::WriteWhole(device.fd, data)) return failed(AppendStep::Write, error);
    return result;
  }
  // The folder takes the lock file, and a file made anew.
  if (const int error = detail::CheckWritable(*target))
    return failed(target->exists ? AppendStep::Open : AppendStep::Create, error);

  const std::optional<FileLock> lock = FileLock::Acquire(result.path);
  if (!lock) return failed(AppendStep::Open, errno);
  Appender appender(*lock, data, options, result);
  if (const int error = appender.finishInterruptedAppend()) return failed(AppendStep::Open, error);
  std::optional<std::string> existing = FindExistingPath(lock->path());
  if (!existing) {
    if (appender.makeWithData()) return result;
    existing = FindExistingPath(lock->path());
    if (!existing) return failed(AppendStep::Create, EEXIST);
  }
  appender.appendTo(*existing);
  return result;
}

AppendResult AppendToFile(std::string_view path, std::string_view data, const AppendOptions& options) {
  return AppendToFile(path, std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()), options);
}

}  // namespace platform
