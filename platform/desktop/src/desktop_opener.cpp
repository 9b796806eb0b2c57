#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

#include "platform/desktop/opener.h"
#include "platform/kernel/path.h"
#include "platform/kernel/process.h"
#include "platform/kernel/text.h"

namespace platform::desktop {
namespace {

constexpr const char* kOpenerProgram = "xdg-open";

// xdg-open's exit codes (its manual): 1 a syntax error, 2 a file that does
// not exist, 3 a tool it needs is missing, 4 the action failed.
DesktopResult ResultOf(const ProcessEnd& end) {
  if (end.kind == ProcessEnd::Kind::Exited && end.code == 0) return {.program = kOpenerProgram};
  const int code = end.kind == ProcessEnd::Kind::Signalled ? 128 + end.code : end.code;
  DesktopOutcome outcome = DesktopOutcome::Failed;
  if (end.kind == ProcessEnd::Kind::Exited && end.code == 2) outcome = DesktopOutcome::NotFound;
  if (end.kind == ProcessEnd::Kind::Exited && end.code == 3) outcome = DesktopOutcome::NoProgram;
  return {.outcome = outcome, .code = code, .program = kOpenerProgram};
}

}  // namespace

DesktopOpener::DesktopOpener(DesktopOpenerOptions options) : options_(std::move(options)) {}

DesktopResult DesktopOpener::openDocument(std::string_view path) {
  const std::optional<std::string> existing = FindExistingPath(path);
  if (!existing) return {.outcome = DesktopOutcome::NotFound, .code = ENOENT};
  // Absolute, so that no name is taken for an option.
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(*existing, error);
  return open(error ? *existing : absolute.string());
}

DesktopResult DesktopOpener::openAddress(std::string_view address) {
  const std::string_view trimmed = Trim(address, trim::kLineSpace);
  if (trimmed.empty()) return {.outcome = DesktopOutcome::Failed, .code = EINVAL};
  if (trimmed.size() > 4 && StartsWithIgnoringCase(trimmed, "www.")) return open("http://" + std::string(trimmed));
  return open(std::string(trimmed));
}

DesktopResult DesktopOpener::open(const std::string& target) {
  // xdg-open and the program it starts, which may outlive us, get nothing
  // of ours to read or write.
  const int nothing = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  const std::optional<int> quiet = nothing >= 0 ? std::optional<int>(nothing) : std::nullopt;
  ProcessStartResult started = StartProcess({.program = kOpenerProgram,
                                             .arguments = {target},
                                             .lookup = ProgramLookup::SearchPath,
                                             .searchPath = options_.searchPath,
                                             .standardInput = quiet,
                                             .standardOutput = quiet,
                                             .standardError = quiet});
  if (nothing >= 0) ::close(nothing);
  if (!started.ok()) {
    const DesktopOutcome outcome = started.error == ENOENT ? DesktopOutcome::NoProgram : DesktopOutcome::Failed;
    return {.outcome = outcome, .code = started.error, .program = kOpenerProgram};
  }
  const std::optional<ProcessEnd> end = started.process.waitFor(options_.verdictWait);
  if (!end) {
    started.process.forget();
    return {.program = kOpenerProgram};
  }
  return ResultOf(*end);
}

}  // namespace platform::desktop
