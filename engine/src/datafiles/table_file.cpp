#include "datafiles/table_file.h"

namespace vorn {

std::optional<platform::File> OpenTableFile(std::string_view folder, std::string_view name, const BinaryDebugLog& log) {
  std::optional<platform::File> file = platform::File::OpenReadOnly(std::string(folder) + std::string(name));
  if (file) log.fileOpened(file->path());
  return file;
}

TableText ReadTableText(std::string_view folder, std::string_view name, std::size_t bound, const BinaryDebugLog& log) {
  const std::optional<platform::File> file = OpenTableFile(folder, name, log);
  if (!file) return {};
  return {true, platform::ReadWholeWithin(*file, bound)};
}

}  // namespace vorn
