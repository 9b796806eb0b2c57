#include "logs/text_log.h"

#include <atomic>
#include <cstdint>
#include <utility>

#include "platform/kernel/append_file.h"
#include "platform/kernel/path.h"

namespace vorn {

std::string TextDebugLog::PathIn(std::string_view dataPath) {
  return platform::ResolvePath(platform::WithTrailingSeparator(std::string(dataPath)) + "vorn.dbg");
}

namespace {
std::atomic<int> gSizeLimitMegabytes{20};
}  // namespace

void TextDebugLog::SetSizeLimit(int megabytes) { gSizeLimitMegabytes = megabytes < 1 ? 1 : megabytes; }

int TextDebugLog::SizeLimit() { return gSizeLimitMegabytes; }

TextDebugLog TextDebugLog::Open(std::string_view dataPath) {
  TextDebugLog log;
  log.path_ = PathIn(dataPath);
  // Made when missing, or started anew at the limit.
  const std::int64_t limit = static_cast<std::int64_t>(SizeLimit()) * 1048576;
  log.open_ = platform::AppendToFile(log.path_, std::string_view(), {.flush = false, .startAnewFrom = limit}).ok();
  return log;
}

TextDebugLog::TextDebugLog(TextDebugLog&& other) noexcept
    : open_(std::exchange(other.open_, false)), path_(std::move(other.path_)), block_(std::move(other.block_)) {}

TextDebugLog::~TextDebugLog() {
  // A block that cannot be written whole is lost, as a log that cannot be
  // opened loses it.
  if (open_ && !block_.empty()) platform::AppendToFile(path_, block_, {.flush = false});
}

TextDebugLog& TextDebugLog::operator<<(std::string_view text) {
  if (open_) block_ += text;
  return *this;
}

TextDebugLog& TextDebugLog::tag(std::string_view name) {
  *this << "\r\n" << name << "=";
  return *this;
}

}  // namespace vorn
