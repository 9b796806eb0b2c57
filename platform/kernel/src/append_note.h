// The note of an append in progress. It is kept in the appended file's lock
// file (file_lock.h) from before the first byte of the append is written
// until the append is whole (and on disk, when flushed); a holder of the
// lock that finds one puts the file back as the note says, since the append
// it tells of never finished. The lock file holds the note or nothing.
//
// Layout, 52 bytes, integers little-endian:
//   offset width
//      0     8   "APPENDNG"
//      8     8   device of the file
//     16     8   inode of the file
//     24     8   birth time of the file, seconds (0 where the file system keeps none)
//     32     4   and nanoseconds (an inode number alone may be given again to a
//                file made after this one was removed)
//     36     8   size of the file before the append
//     44     1   1 when the append began over the file's last byte, an end mark; else 0
//     45     1   that mark
//     46     2   zero
//     48     4   FNV-1a hash of bytes 0 to 47
// A note cut short (a crash while it was written) fails its hash and is
// dropped: the append it began had not written anything yet.
#pragma once

#include <cstdint>
#include <optional>

namespace platform::detail {

// Which file a descriptor is open on: no other file on the machine has the
// same, while the file exists or after.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t bornSeconds = 0;
  std::uint32_t bornNanoseconds = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};
// The identity and size of the file open on fd; nothing (errno set) when
// it cannot be read.
std::optional<FileIdentity> IdentityOf(int fd, std::int64_t& size);

struct AppendNote {
  FileIdentity file;
  std::int64_t sizeBefore = 0;
  std::optional<std::uint8_t> overwrittenMark;  // the end mark the append began over
};

// Each 0 or the errno of the step that failed (its caller flushes).
int WriteAppendNote(int lockFd, const AppendNote& note);
int ClearAppendNote(int lockFd);
// The note in the lock file, nothing when it holds no whole note.
std::optional<AppendNote> ReadAppendNote(int lockFd);

// Puts the appended file (fd) back as it was before the append: its size,
// and the end mark the append began over. 0 or errno.
int PutBack(int fd, const AppendNote& note);

}  // namespace platform::detail
