// Appending whole or not at all: at the end or over a final end mark, under
// a failure of any step, a crash at any step, and two processes at once.
#include "platform/kernel/append_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "platform/kernel/file_faults.h"
#include "platform/testing/child_process.h"
#include "platform/testing/fault_rounds.h"
#include "platform/testing/temp_directory.h"

namespace platform {
namespace {

using platform::testing::ChildProcess;
using platform::testing::ReadFileText;
using platform::testing::TempDirectory;
namespace fs = std::filesystem;

constexpr std::uint8_t kMark = 0x1A;
const std::string kLockFile = ".REPORT.PRT.lock";

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class AppendFile : public ::testing::Test {
 protected:
  fs::path folder() const { return dir_ / "Data"; }
  fs::path report() const { return folder() / "REPORT.PRT"; }
  void start(const std::string& contents) { dir_.write("Data/REPORT.PRT", contents); }
  // The file and its lock file, made by a first append.
  void startLocked(const std::string& contents) {
    start(contents);
    ASSERT_TRUE(AppendToFile(report().string(), "").ok());
  }
  std::string contents() const { return ReadFileText(report()); }
  // What the folder holds: the file and its lock file, nothing left behind.
  void expectOnlyTheFileAndItsLock() const {
    EXPECT_EQ(Names(folder()), (std::vector<std::string>{kLockFile, "REPORT.PRT"}));
    EXPECT_EQ(fs::file_size(folder() / kLockFile), 0u);  // no append left unfinished
  }
  TempDirectory dir_;
};

TEST_F(AppendFile, GoesWholeToTheEndOrOverTheEndMark) {
  struct Case {
    const char* name;
    std::optional<std::string> before;  // nothing: no file
    AppendOptions options;
    std::string after;
  } const cases[] = {
      {"after the last byte", "old\r\n", {.endMark = kMark}, "old\r\nnew\r\n"},
      {"over the end mark", "old\r\n\x1A", {.endMark = kMark}, "old\r\nnew\r\n"},
      {"a mark not asked for stays", "old\x1A", {}, "old\x1Anew\r\n"},
      {"a mark only file", "\x1A", {.endMark = kMark}, "new\r\n"},
      {"an empty file", "", {.endMark = kMark}, "new\r\n"},
      {"a new file", std::nullopt, {}, "new\r\n"},
      {"a new file's heading", std::nullopt, {.heading = "head\r\n"}, "head\r\nnew\r\n"},
      {"an empty file's heading", "", {.heading = "head\r\n"}, "head\r\nnew\r\n"},
      {"no heading for a file with records", "old\r\n", {.heading = "head\r\n"}, "old\r\nnew\r\n"},
      {"below the size to start anew", "01234", {.startAnewFrom = 6}, "01234new\r\n"},
      {"at the size to start anew", "012345", {.startAnewFrom = 6}, "new\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder());
    fs::create_directories(folder());
    if (c.before) start(*c.before);
    // Found under another case; made in the case given.
    const fs::path file = folder() / (c.before ? "REPORT.PRT" : "report.prt");
    const AppendResult result = AppendToFile((folder() / "report.prt").string(), "new\r\n", c.options);
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.created, !c.before);
    EXPECT_EQ(result.path, file.string());
    EXPECT_EQ(ReadFileText(file), c.after);
  }
}

// Every step of an append failing in turn (the note, its flush, the data,
// its flush, clearing the note and its flush): the failure is reported and
// the file is as it was, end mark included; with the fault gone the same
// append goes through.
TEST_F(AppendFile, AFailureAtAnyStepIsReportedAndLeavesTheFileAsItWas) {
  const std::string before = "old\r\n\x1A";
  startLocked(before);
  struct Case {
    const char* name;
    unsigned steps;
    int error;
    int count;
  } const cases[] = {
      {"writes", file_faults::kWrite, ENOSPC, 2},
      {"flushes", file_faults::kFlush, EIO, 3},
      {"cuts", file_faults::kCut, EIO, 1},
  };
  for (const Case& c : cases) {
    AppendResult result;
    const int steps = platform::testing::ForEachFailingStep(
        {.steps = c.steps, .error = c.error}, [&] { start(before); },
        [&] { result = AppendToFile(report().string(), "new\r\n", {.endMark = kMark}); },
        [&](int n, bool hit) {
          SCOPED_TRACE(std::string(c.name) + " " + std::to_string(n));
          if (!hit) return;
          EXPECT_FALSE(result.ok());
          EXPECT_EQ(result.error, c.error);
          EXPECT_TRUE(result.opened());
          EXPECT_EQ(contents(), before);
          expectOnlyTheFileAndItsLock();
        });
    EXPECT_EQ(steps, c.count) << c.name;
    EXPECT_EQ(contents(), "old\r\nnew\r\n");  // the last run, without a fault
  }
}

TEST_F(AppendFile, ANewFileNotWrittenWholeIsNotLeftBehind) {
  fs::create_directories(folder());
  for (unsigned steps : {file_faults::kWrite, file_faults::kFlush, file_faults::kRename}) {
    file_faults::ScopedFault fault({.steps = steps});
    const AppendResult result = AppendToFile(report().string(), "new\r\n");
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.created);
    EXPECT_EQ(Names(folder()), std::vector<std::string>{kLockFile});
  }
}

// The real thing: past the file-size limit the write is short and the file
// is cut back.
TEST_F(AppendFile, AnAppendCutShortByTheFileSizeLimitLeavesTheFileAsItWas) {
  start(std::string(4000, 'o') + "\x1A");
  ChildProcess child([&](ChildProcess::Channel& channel) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const AppendResult result = AppendToFile(report().string(), std::string(1000, 'n'), {.endMark = kMark});
    channel.send(result.failedStep == AppendStep::Write && result.error == EFBIG ? 'y' : 'n');
  });
  EXPECT_EQ(child.receive(), 'y');
  child.wait();
  EXPECT_EQ(contents(), std::string(4000, 'o') + "\x1A");
}

// An append killed at any step, 8 MiB of it: whatever a reader finds in
// between, the next append finds the file as it was before the killed one
// or with all of it, and adds its own data whole.
TEST_F(AppendFile, AnAppendKilledAtAnyStepIsWholeOrAbsentAtTheNextAppend) {
  const std::string big(8 << 20, 'b');
  startLocked("");
  for (const bool flush : {true, false}) {
    const int steps = platform::testing::ForEachCrashStep(
        [&] { start("old\x1A"); }, [&] { AppendToFile(report().string(), big, {.endMark = kMark, .flush = flush}); },
        [&](int n) {
          SCOPED_TRACE("killed at step " + std::to_string(n));
          ASSERT_TRUE(AppendToFile(report().string(), "next", {.endMark = kMark}).ok());
          const std::string after = contents();
          EXPECT_TRUE(after == "oldnext" || after == "old" + big + "next") << after.size();
          expectOnlyTheFileAndItsLock();
        });
    EXPECT_EQ(steps, flush ? 6 : 3);
  }
}

// The same with the process killed with SIGKILL at random moments, as a
// user or the system ends it.
TEST_F(AppendFile, EightMebibyteAppendsKilledAtRandomMomentsAreWholeOrAbsent) {
  const std::string big(8 << 20, 'b');
  platform::testing::KillAtRandomMoments(
      platform::testing::FaultRounds(6), std::chrono::milliseconds(150), [&] { start("old\x1A"); },
      [&](int) { AppendToFile(report().string(), big, {.endMark = kMark}); },
      [&](int round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(AppendToFile(report().string(), "", {.endMark = kMark}).ok());  // as the next append finds it
        const std::string after = contents();
        const bool old = after == "old\x1A";
        EXPECT_TRUE(old || (after.size() - 3) % big.size() == 0) << after.size();
        EXPECT_EQ(after.find_first_not_of('b', 3), old ? 3 : std::string::npos);
        expectOnlyTheFileAndItsLock();
      });
}

// A note left by a killed append is about its file: a file replaced since
// is appended to as it stands.
TEST_F(AppendFile, ANoteOfAnotherFileIsDropped) {
  start("old");
  ChildProcess killed([&](ChildProcess::Channel&) {
    file_faults::Set({.steps = file_faults::kWrite, .at = 2, .error = 0});  // in the data, after the note
    AppendToFile(report().string(), "torn data");
  });
  killed.wait();
  EXPECT_EQ(contents(), "oldtorn");
  fs::remove(report());
  start("replaced");
  ASSERT_TRUE(AppendToFile(report().string(), "+").ok());
  EXPECT_EQ(contents(), "replaced+");
}

// Two processes appending at once: every record whole, none lost.
TEST_F(AppendFile, AppendsOfTwoProcessesFollowOneAnotherWhole) {
  constexpr int kEach = 40;
  const auto record = [](char who, int i) { return std::string(1000 + i, who) + "\r\n"; };
  fs::create_directories(folder());
  const auto appender = [&](char who) {
    return [&, who](ChildProcess::Channel&) {
      for (int i = 0; i < kEach; ++i) AppendToFile(report().string(), record(who, i), {.flush = false});
    };
  };
  {
    ChildProcess a(appender('a'));
    ChildProcess b(appender('b'));
    a.wait();
    b.wait();
  }
  const std::string all = contents();
  std::vector<int> next(2, 0);
  for (std::size_t at = 0; at < all.size();) {
    const char who = all[at];
    ASSERT_TRUE(who == 'a' || who == 'b') << at;
    const std::string expected = record(who, next[who - 'a']++);
    ASSERT_EQ(all.compare(at, expected.size(), expected), 0) << at;
    at += expected.size();
  }
  EXPECT_EQ(next, (std::vector<int>{kEach, kEach}));
}

TEST_F(AppendFile, FilesThatMayNotBeWrittenAreRefused) {
  start("old");
  fs::permissions(report(), static_cast<fs::perms>(0444));
  EXPECT_EQ(AppendToFile(report().string(), "x").failedStep, AppendStep::Open);
  fs::permissions(folder(), static_cast<fs::perms>(0555));
  const AppendResult refused = AppendToFile((folder() / "NEW.PRN").string(), "x");
  fs::permissions(folder(), fs::perms::owner_all);
  EXPECT_EQ(refused.failedStep, AppendStep::Create);
  EXPECT_EQ(refused.error, EACCES);
  EXPECT_EQ(contents(), "old");
}

}  // namespace
}  // namespace platform
