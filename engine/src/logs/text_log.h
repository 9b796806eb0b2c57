// The text debug log vorn.dbg in the engine's data path: blocks of tagged
// values, each tag beginning with CR LF, appended by each logging call to a
// file opened for that block and closed after it. At each open the file is
// started anew when it has reached the size limit. A block is gathered while
// it is written and appended whole when the log closes (append_file.h: whole
// or not at all, also when the process dies meanwhile), so that blocks of
// several threads or processes never mix. The log outlives the death of the
// process; it is not flushed to disk block by block.
#pragma once

#include <string>
#include <string_view>

namespace vorn {

class TextDebugLog {
 public:
  // Opens vorn.dbg in dataPath for appending; when it holds at least the
  // size limit's megabytes (and is not empty) it is deleted and started
  // empty. Returns an unopened log when the file cannot be opened.
  static TextDebugLog Open(std::string_view dataPath);
  TextDebugLog(TextDebugLog&& other) noexcept;
  TextDebugLog& operator=(TextDebugLog&&) = delete;
  // Appends the block written.
  ~TextDebugLog();

  // The size limit in megabytes, one for the process (at least 1; 20 until
  // an initialisation reads another).
  static void SetSizeLimit(int megabytes);
  static int SizeLimit();

  bool isOpen() const { return open_; }
  // Writes text as it stands (no line-end translation).
  TextDebugLog& operator<<(std::string_view text);
  // "\r\n" + tag + "=": the start of a tagged value.
  TextDebugLog& tag(std::string_view name);

  // The file's path for a data path.
  static std::string PathIn(std::string_view dataPath);

 private:
  TextDebugLog() = default;
  bool open_ = false;
  std::string path_;
  std::string block_;
};

// Writes the log blocks that follow an answer already given to the caller:
// the answer stands whatever becomes of them, so a block that cannot be
// written (no memory for it) is lost, as one whose file does not open is.
template <class Write>
void LogAfterAnswer(Write&& write) noexcept {
  try {
    write();
  } catch (...) {}
}

}  // namespace vorn
