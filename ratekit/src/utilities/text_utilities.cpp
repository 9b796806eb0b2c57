#include "utilities/text_utilities.h"

#include <algorithm>

#include "platform/kernel/money_rounding.h"
#include "platform/kernel/path.h"

namespace ratekit {
namespace {

constexpr std::size_t kMaxExtension = 4;

}  // namespace

double RoundHalfUp51(float x, int n) { return platform::RoundMoney(static_cast<double>(x), n); }

std::string WithForcedExtension(std::string_view name, std::string_view ext) {
  name = name.substr(0, std::min(name.size(), kMaxFileName));
  ext = ext.substr(0, std::min(ext.size(), kMaxExtension));
  std::size_t componentStart = 0;
  for (std::size_t i = 0; i < name.size(); ++i)
    if (platform::IsPathSeparator(name[i])) componentStart = i + 1;
  const std::size_t dot = name.find('.', componentStart);
  std::string result(dot != std::string_view::npos && dot > componentStart ? name.substr(0, dot) : name);
  result += ext;
  if (result.size() > kMaxFileName) result.resize(kMaxFileName);
  return result;
}

std::string FileNameOfPath(std::string_view path) {
  const platform::PathParts parts = platform::SplitPath(path);
  if (parts.name.empty() || parts.extension.empty()) return std::string(path);
  return parts.name + parts.extension;
}

}  // namespace ratekit
