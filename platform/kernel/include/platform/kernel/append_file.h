// Appending to a file whole or not at all, for the files that are added to
// record by record (a print file, an export file, the debug logs): after
// any failure or crash a reader finds the file as it was before the append,
// or with all of the data at its end.
//
// An append holds the file's lock (file_lock.h), so that appends of several
// threads or processes follow one another whole. Before the first byte of
// the data is written, the file's size (and the end mark the data begins
// over) is noted in the lock file; the data is written at the end, flushed
// to disk, and the note cleared. A write or flush that fails puts the file
// back as it was; an append cut short by a crash is put back by the next
// append to the file, which finds the note. A file that is not there is made
// with the data under a temporary name beside it and then given its name,
// so that it appears whole. A device or a pipe is written to as it stands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/kernel/replace_file.h"

namespace platform {

struct AppendOptions {
  // A file that ends in this byte (an end-of-file mark) has it replaced:
  // the data begins where the mark was.
  std::optional<std::uint8_t> endMark = std::nullopt;
  // A file made anew: its mode.
  NewFileMode mode = {};
  // What goes before the data in a file made anew or empty (its heading),
  // in the same append.
  std::string_view heading = {};
  // Flushed to disk before the append is reported done, so that it outlives
  // a power loss as well as the death of its process. Without, it outlives
  // the death of its process only, and costs no disk flush (for the debug
  // logs, which append many small records).
  bool flush = true;
  // A file that already holds at least this many bytes is started anew: it
  // is replaced by one holding only the data.
  std::optional<std::int64_t> startAnewFrom = std::nullopt;
};

enum class AppendStep {
  None,    // the data is in the file
  Open,    // the existing file, or its lock, could not be opened for writing
  Create,  // the file was not there and could not be made
  Write,   // the data could not be written whole; the file is as it was
  Flush,   // the data could not be flushed to disk; the file is as it was
  Undo,    // the data could not be written whole, nor the file put back: the next append to it puts it back
};

struct AppendResult {
  AppendStep failedStep = AppendStep::None;
  int error = 0;         // errno of the failed step
  std::string path;      // the file: its existing spelling, else the one given
  bool created = false;  // the file was not there and was made with the data
  bool ok() const { return failedStep == AppendStep::None; }
  // The file could be opened (or made): the failure was in writing the data.
  bool opened() const { return failedStep != AppendStep::Open && failedStep != AppendStep::Create; }
};

AppendResult AppendToFile(std::string_view path, std::span<const std::uint8_t> data, const AppendOptions& options = {});
AppendResult AppendToFile(std::string_view path, std::string_view data, const AppendOptions& options = {});

}  // namespace platform
