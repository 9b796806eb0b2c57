// The lock of a file: one holder at a time across threads and processes,
// given up by a process that dies, kept in a hidden file beside the file.
#include "platform/kernel/file_lock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "platform/testing/child_process.h"
#include "platform/testing/temp_directory.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using platform::testing::ChildProcess;
using platform::testing::TempDirectory;

TEST(FileLock, IsHeldByOneHolderAtATime) {
  TempDirectory dir;
  const std::string file = (dir / "PROFILE.FIL").string();
  // (forked before the lock is taken: a child forked while it is held would
  // hold it too until it ends or starts another program)
  ChildProcess other([&](ChildProcess::Channel& channel) {
    channel.receive();
    channel.send(FileLock::Acquire(file, 20ms) ? 'y' : 'n');
    channel.send(FileLock::Acquire(file, 10s) ? 'y' : 'n');  // once the test lets it go
  });
  std::optional<FileLock> held = FileLock::Acquire(file, 0ms);
  ASSERT_TRUE(held.has_value());
  EXPECT_TRUE(std::filesystem::exists(dir / ".PROFILE.FIL.lock"));  // the file itself need not exist
  std::thread([&] {
    EXPECT_FALSE(FileLock::Acquire(file, 20ms).has_value());
    EXPECT_EQ(errno, ETIMEDOUT);
  }).join();
  other.send('g');
  EXPECT_EQ(other.receive(), 'n');
  held.reset();
  EXPECT_EQ(other.receive(), 'y');
  other.wait();
  EXPECT_TRUE(FileLock::Acquire(file, 0ms).has_value());
}

TEST(FileLock, AHolderThatDiesGivesItUp) {
  TempDirectory dir;
  dir.write("Start/profile.fil", "");
  const std::string file = (dir / "START" / "PROFILE.FIL").string();  // found under another case
  ChildProcess holder([&](ChildProcess::Channel& channel) {
    std::optional<FileLock> lock = FileLock::Acquire(file, 0ms);
    channel.send(lock ? 'y' : 'n');
    channel.receive();  // holds it until killed
  });
  ASSERT_EQ(holder.receive(), 'y');
  EXPECT_FALSE(FileLock::Acquire(file, 0ms).has_value());
  holder.kill();
  const std::optional<FileLock> mine = FileLock::Acquire(file, 0ms);
  ASSERT_TRUE(mine.has_value());
  EXPECT_EQ(mine->path(), (dir / "Start" / "profile.fil").string());
  EXPECT_TRUE(std::filesystem::exists(dir / "Start" / ".profile.fil.lock"));
}

}  // namespace
}  // namespace platform
