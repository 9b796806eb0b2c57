#include "append_note.h"

#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "descriptor_io.h"
#include "platform/kernel/byte_record.h"

namespace platform::detail {
namespace {

constexpr std::string_view kMagic = "APPENDNG";
constexpr FieldSpan kMagicField{0, 8};
constexpr FieldSpan kDevice{8, 8};
constexpr FieldSpan kInode{16, 8};
constexpr FieldSpan kBornSeconds{24, 8};
constexpr FieldSpan kBornNanoseconds{32, 4};
constexpr FieldSpan kSizeBefore{36, 8};
constexpr FieldSpan kOverMark{44, 1};
constexpr FieldSpan kMark{45, 1};
constexpr FieldSpan kHash{48, 4};
constexpr std::size_t kNoteSize = 52;
static_assert(kMagic.size() == kMagicField.width);
static_assert(kDevice.offset == kMagicField.end() && kInode.offset == kDevice.end() &&
              kBornSeconds.offset == kInode.end() && kBornNanoseconds.offset == kBornSeconds.end() &&
              kSizeBefore.offset == kBornNanoseconds.end() && kOverMark.offset == kSizeBefore.end() &&
              kMark.offset == kOverMark.end() && kHash.offset == kMark.end() + 2);
static_assert(kHash.end() == kNoteSize);
using NoteRecord = ByteRecord<kNoteSize>;

std::uint32_t HashOf(const NoteRecord& note) {
  std::uint32_t hash = 2166136261u;
  for (std::size_t i = 0; i < kHash.offset; ++i) hash = (hash ^ note.byteAt(i)) * 16777619u;
  return hash;
}

}  // namespace

std::optional<FileIdentity> IdentityOf(int fd, std::int64_t& size) {
  struct statx st;
  if (::statx(fd, "", AT_EMPTY_PATH, STATX_INO | STATX_SIZE | STATX_BTIME, &st) != 0) return std::nullopt;
  size = static_cast<std::int64_t>(st.stx_size);
  FileIdentity identity;
  identity.device = (static_cast<std::uint64_t>(st.stx_dev_major) << 32) | st.stx_dev_minor;
  identity.inode = st.stx_ino;
  if ((st.stx_mask & STATX_BTIME) != 0) {
    identity.bornSeconds = st.stx_btime.tv_sec;
    identity.bornNanoseconds = st.stx_btime.tv_nsec;
  }
  return identity;
}

int WriteAppendNote(int lockFd, const AppendNote& note) {
  NoteRecord record;
  record.setText(kMagicField, kMagic);
  record.setInteger<std::uint64_t>(kDevice.offset, note.file.device);
  record.setInteger<std::uint64_t>(kInode.offset, note.file.inode);
  record.setInteger<std::int64_t>(kBornSeconds.offset, note.file.bornSeconds);
  record.setInteger<std::uint32_t>(kBornNanoseconds.offset, note.file.bornNanoseconds);
  record.setInteger<std::int64_t>(kSizeBefore.offset, note.sizeBefore);
  record.setInteger<std::uint8_t>(kOverMark.offset, note.overwrittenMark ? 1 : 0);
  record.setInteger<std::uint8_t>(kMark.offset, note.overwrittenMark.value_or(0));
  record.setInteger<std::uint32_t>(kHash.offset, HashOf(record));
  return WriteWhole(lockFd, record.bytes(), 0);
}

int ClearAppendNote(int lockFd) { return CutTo(lockFd, 0); }

std::optional<AppendNote> ReadAppendNote(int lockFd) {
  NoteRecord record;
  ssize_t n;
  do {
    n = ::pread(lockFd, record.data(), kNoteSize, 0);
  } while (n < 0 && errno == EINTR);
  if (n != static_cast<ssize_t>(kNoteSize) || record.text(kMagicField) != kMagic ||
      record.integerAt<std::uint32_t>(kHash.offset) != HashOf(record))
    return std::nullopt;
  AppendNote note;
  note.file.device = record.integerAt<std::uint64_t>(kDevice.offset);
  note.file.inode = record.integerAt<std::uint64_t>(kInode.offset);
  note.file.bornSeconds = record.integerAt<std::int64_t>(kBornSeconds.offset);
  note.file.bornNanoseconds = record.integerAt<std::uint32_t>(kBornNanoseconds.offset);
  note.sizeBefore = record.integerAt<std::int64_t>(kSizeBefore.offset);
  if (record.byteAt(kOverMark.offset) != 0) note.overwrittenMark = record.byteAt(kMark.offset);
  return note;
}

int PutBack(int fd, const AppendNote& note) {
  if (const int error = CutTo(fd, note.sizeBefore)) return error;
  if (!note.overwrittenMark || note.sizeBefore == 0) return 0;
  const std::uint8_t mark = *note.overwrittenMark;
  return WriteWhole(fd, std::span(&mark, 1), note.sizeBefore - 1);
}

}  // namespace platform::detail
