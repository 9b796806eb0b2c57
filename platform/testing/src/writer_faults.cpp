#include "platform/testing/writer_faults.h"

#include <gtest/gtest.h>

#include <regex>

#include "platform/kernel/file_faults.h"
#include "platform/testing/fault_rounds.h"

namespace platform::testing {
namespace {

using Files = FaultedWriter::Files;

const char* NameOf(Files files) {
  switch (files) {
    case Files::Old: return "old";
    case Files::New: return "new";
    case Files::Mixed: return "mixed";
    case Files::Other: return "other";
  }
  return "?";
}

// After a crash: whole, then written whole by the next writer, nothing
// left behind.
void ExpectWholeAndWrittenAgain(FaultedWriter& writer) {
  const Files found = writer.files();
  EXPECT_NE(found, Files::Other) << NameOf(found);
  EXPECT_TRUE(writer.writeAgain());
  EXPECT_EQ(writer.files(), Files::New);
  EXPECT_EQ(LeftBehind(writer.folder()), std::vector<std::string>{});
}

}  // namespace

std::vector<std::string> LeftBehind(const std::filesystem::path& folder) {
  // The file helpers' temporary files are ".NAME.PID-N.tmp", lock files
  // ".NAME.lock" (empty but for an append in progress).
  static const std::regex temporary(R"(\..+\.[0-9]+-[0-9]+\.tmp)");
  static const std::regex lock(R"(\..+\.lock)");
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (std::regex_match(name, temporary) ||
        (std::regex_match(name, lock) && std::filesystem::file_size(entry.path()) != 0))
      left.push_back(name);
  }
  return left;
}

void ExpectEveryFailureReported(FaultedWriter& writer) {
  const struct {
    const char* name;
    file_faults::Step step;
    int error;
  } kinds[] = {
      {"write", file_faults::kWrite, ENOSPC},
      {"flush", file_faults::kFlush, EIO},
      {"rename", file_faults::kRename, EIO},
      {"cut", file_faults::kCut, EIO},
  };
  for (const auto& kind : kinds) {
    bool done = false;
    ForEachFailingStep(
        {.steps = kind.step, .error = kind.error}, [&] { writer.prepare(); }, [&] { done = writer.write(); },
        [&](int n, bool hit) {
          SCOPED_TRACE(std::string(kind.name) + " " + std::to_string(n) + " failing");
          if (hit) {
            if (writer.reportsFailures()) {
              EXPECT_FALSE(done);
            }
            EXPECT_EQ(writer.files(), Files::Old);
          } else {
            EXPECT_TRUE(done);
            EXPECT_EQ(writer.files(), Files::New);
          }
          EXPECT_EQ(LeftBehind(writer.folder()), std::vector<std::string>{});
        });
  }
}

void ExpectWholeAfterACrashAtEveryStep(FaultedWriter& writer) {
  const int steps = ForEachCrashStep([&] { writer.prepare(); }, [&] { writer.write(); },
                                     [&](int n) {
                                       SCOPED_TRACE("killed at step " + std::to_string(n));
                                       ExpectWholeAndWrittenAgain(writer);
                                     });
  EXPECT_GT(steps, 0);
}

void ExpectWholeAfterKillsAtRandomMoments(FaultedWriter& writer, int rounds, std::chrono::microseconds longest) {
  KillAtRandomMoments(
      FaultRounds(rounds), longest, [&] { writer.prepare(); }, [&](int) { writer.write(); },
      [&](int round) {
        SCOPED_TRACE("killed in round " + std::to_string(round));
        ExpectWholeAndWrittenAgain(writer);
      });
}

void ExpectWholeUnderFaults(FaultedWriter& writer, int rounds, std::chrono::microseconds longest) {
  {
    SCOPED_TRACE("every step failing");
    ExpectEveryFailureReported(writer);
  }
  {
    SCOPED_TRACE("a crash at every step");
    ExpectWholeAfterACrashAtEveryStep(writer);
  }
  SCOPED_TRACE("kills at random moments");
  ExpectWholeAfterKillsAtRandomMoments(writer, rounds, longest);
}

}  // namespace platform::testing
