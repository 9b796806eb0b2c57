#include "shell/command_line.h"

#include "platform/kernel/text.h"

namespace qiv {

bool HasPriceSheetSwitch(std::string_view commandLine) { return platform::StartsWithIgnoringCase(commandLine, "RBNO"); }

bool HasIncreaseFactorSwitch(std::string_view commandLine) {
  return platform::FindIgnoringCase(commandLine, "FACTOR") != std::string_view::npos;
}

}  // namespace qiv
