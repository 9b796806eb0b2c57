// Files opened the way the engine opens its data: read-only, binary, with
// exact reads at offsets and a stamp that tells when a file was replaced or
// touched; and existing files opened for reading and writing in place.
// Files written anew go through replace_file.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What identifies one state of a file: modification and change times to the
// nanosecond, size and inode. Two stamps differ when the file was written,
// touched or replaced, also when a writer put the old modification time
// back (setting it sets the change time).
struct FileStamp {
  std::int64_t modifiedSeconds = 0;
  std::int64_t modifiedNanoseconds = 0;
  std::int64_t changedSeconds = 0;
  std::int64_t changedNanoseconds = 0;
  std::int64_t size = 0;
  std::uint64_t inode = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

class File {
 public:
  File() = default;
  ~File();
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // Opens an existing file read-only. The name is matched without regard to
  // case (see ResolvePath).
  static std::optional<File> OpenReadOnly(std::string_view path);
  // Opens an existing file for reading and writing, matched the same way;
  // never creates one. A file whose mode has no write bit is refused as
  // read-only, also for root (errno EACCES).
  static std::optional<File> OpenReadWrite(std::string_view path);

  bool isOpen() const { return fd_ >= 0; }
  void close();
  // Closes the descriptor of a file whose whole contents are held, which
  // are then read and measured as before (a file not held whole is closed).
  void closeDescriptor();

  // Reads up to buffer.size() bytes from the current position; the count
  // read, 0 at the end of the file, or -1 on a read error.
  std::ptrdiff_t read(std::span<std::uint8_t> buffer);
  // Reads up to buffer.size() bytes at offset without moving the position.
  std::ptrdiff_t readAt(std::int64_t offset, std::span<std::uint8_t> buffer) const;
  // Writes all of data at the current position, or at offset without
  // moving the position. False when any of it could not be written (errno
  // tells why); part of it may then have been written.
  bool write(std::span<const std::uint8_t> data);
  bool writeAt(std::int64_t offset, std::span<const std::uint8_t> data);
  bool seek(std::int64_t offset);
  // Cuts the file (or extends it with zeros) to size bytes.
  bool truncate(std::int64_t size);
  std::optional<std::int64_t> size() const;
  std::optional<FileStamp> stamp() const;
  // The stamp the file had when it was opened.
  const FileStamp& openedStamp() const { return opened_; }

  // Reads the file once for the reads that follow, until releaseContents():
  // a file of at most limit bytes is read whole in one read and then read
  // and measured from memory; a larger one is measured once and read from
  // the file. Answers whether the contents are held. (A short read of a
  // regular file is its end.)
  bool holdContents(std::size_t limit);
  // The same for contents kept across many uses while the caller knows the
  // file unchanged (told by a FolderWatch): the file is measured first, so
  // that a large limit allocates no more than the file holds, and the stamp
  // it had then is kept with the contents (heldStamp()).
  bool keepContents(std::size_t limit);
  void releaseContents();
  bool holdsContents() const { return held_ == Held::kWhole; }
  // The stamp taken by keepContents(); nothing when the contents were held
  // otherwise, or are not held.
  const std::optional<FileStamp>& heldStamp() const { return heldStamp_; }
  // A number for the contents held whole, different for every reading of
  // any file in the process (0 when none are held): whoever derived
  // something from the contents may keep it while the number stays.
  std::uint64_t contentsId() const { return held_ == Held::kWhole ? contentsId_ : 0; }

  const std::string& path() const { return path_; }

 private:
  File(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  static std::optional<File> OpenExisting(std::string_view path, bool forWriting);
  // Reads from offset 0 into contents_ until the end of the file, at most
  // limit bytes, starting with a buffer of first bytes: whether the whole
  // file fitted (false also on a read error, with errno set).
  bool readWhole(std::size_t limit, std::size_t first);
  enum class Held { kNothing, kWhole, kSizeOnly };
  int fd_ = -1;
  std::string path_;
  FileStamp opened_;
  Held held_ = Held::kNothing;
  std::vector<std::uint8_t> contents_;  // while held whole
  std::int64_t heldSize_ = 0;
  std::optional<FileStamp> heldStamp_;
  std::uint64_t contentsId_ = 0;
  std::int64_t position_ = 0;  // where read() goes on (reads are positioned)
};

// The whole content of a file, or nothing when it cannot be opened or read.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(std::string_view path);

// The whole content of an open file, read from its start, when it holds at
// most limit bytes; nothing when it cannot be read or holds more. A file
// larger than the limit is refused before anything is read or allocated
// (a file that grows past it while it is read, once its reading gets there).
std::optional<std::string> ReadWholeWithin(const File& file, std::size_t limit);

// Splits text into lines at LF; a CR before the LF is dropped, and so is an
// empty last line.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace platform
