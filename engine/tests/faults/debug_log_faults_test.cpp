// The debug logs under faults: a record or block that cannot be written
// whole, or whose process dies while it is written, leaves the log as it
// was, so that the records after it are read in step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <signal.h>
#include <string>
#include <sys/resource.h>

#include "logs/binary_log.h"
#include "logs/text_log.h"
#include "platform/kernel/append_file.h"
#include "platform/testing/child_process.h"
#include "platform/testing/temp_directory.h"
#include "platform/testing/writer_faults.h"

namespace vorn {
namespace {

using platform::testing::FaultedWriter;
using platform::testing::ReadFileText;
namespace fs = std::filesystem;

// A log holding old followed by whole copies of one record or block.
class LogWriter : public FaultedWriter {
 public:
  LogWriter(fs::path file, std::string old, std::string added)
      : added_(std::move(added)), file_(std::move(file)), old_(std::move(old)) {}
  void prepare() override { std::ofstream(file_, std::ios::binary) << old_; }
  Files files() override {
    // The next append finds an append the crash cut short, and puts it back.
    platform::AppendToFile(file_.string(), std::string_view(), {.flush = false});
    const std::string now = ReadFileText(file_);
    if (now == old_) return Files::Old;
    if (now.size() <= old_.size() || now.compare(0, old_.size(), old_) != 0) return Files::Other;
    for (std::size_t at = old_.size(); at < now.size(); at += added_.size())
      if (!isAdded(std::string_view(now).substr(at, added_.size()))) return Files::Other;
    return Files::New;
  }
  fs::path folder() const override { return file_.parent_path(); }
  bool reportsFailures() const override { return false; }

 protected:
  virtual bool isAdded(std::string_view piece) const { return piece == added_; }
  std::string added_;

 private:
  fs::path file_;
  std::string old_;
};

std::string BinaryRecord(std::uint32_t kind, const std::string& data) {
  std::string record(12, '\0');
  const auto put = [&](std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) record[at + i] = static_cast<char>(value >> (8 * i));
  };
  put(0, static_cast<std::uint32_t>(data.size()));
  put(4, kind);
  put(8, static_cast<std::uint32_t>(::gettid()));
  return record + data;
}

class BinaryLogWriter : public LogWriter {
 public:
  explicit BinaryLogWriter(const fs::path& folder)
      : LogWriter(folder / "kqdebug.dbr", BinaryRecord(0, "time") + BinaryRecord(14, std::string(264, 'h')),
                  BinaryRecord(3, std::string(700, 'r'))) {}
  bool write() override {
    const std::string table(700, 'r');
    AppendBinaryLogRecord(3, std::span(reinterpret_cast<const std::uint8_t*>(table.data()), table.size()));
    return true;
  }

 private:
  // Written by whichever thread, of whichever process.
  bool isAdded(std::string_view piece) const override {
    return piece.size() == added_.size() && piece.substr(0, 8) == std::string_view(added_).substr(0, 8) &&
           piece.substr(12) == std::string_view(added_).substr(12);
  }
};

class TextLogWriter : public LogWriter {
 public:
  explicit TextLogWriter(const fs::path& folder)
      : LogWriter(folder / "vorn.dbg", "\r\nVersion=4.18", "\r\nBeforeHeader=" + std::string(262, 'h')),
        folder_(folder) {}
  bool write() override {
    TextDebugLog log = TextDebugLog::Open(folder_.string());
    log.tag("BeforeHeader") << std::string(262, 'h');
    return true;
  }

 private:
  fs::path folder_;
};

TEST(DebugLogFaults, TheBinaryLogKeepsWholeRecords) {
  platform::testing::TempDirectory cwd;
  const fs::path previous = fs::current_path();
  fs::current_path(cwd.path());  // the binary log is written in the current directory
  BinaryLogWriter writer(cwd.path());
  platform::testing::ExpectWholeUnderFaults(writer);
  fs::current_path(previous);
}

// A record the disk takes only part of (a file-size limit, as a full disk)
// is not kept: the next record follows the last whole one.
TEST(DebugLogFaults, ARecordCutShortIsNotKept) {
  platform::testing::TempDirectory cwd;
  const fs::path previous = fs::current_path();
  fs::current_path(cwd.path());
  BinaryLogWriter writer(cwd.path());
  writer.prepare();
  const std::uintmax_t before = fs::file_size(cwd / "kqdebug.dbr");
  platform::testing::ChildProcess child([&](platform::testing::ChildProcess::Channel&) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{before + 100, before + 100};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    writer.write();
  });
  child.wait();
  EXPECT_EQ(fs::file_size(cwd / "kqdebug.dbr"), before);
  writer.write();
  EXPECT_EQ(writer.files(), FaultedWriter::Files::New);
  fs::current_path(previous);
}

TEST(DebugLogFaults, TheTextLogKeepsWholeBlocks) {
  platform::testing::TempDirectory data;
  TextLogWriter writer(data.path());
  platform::testing::ExpectWholeUnderFaults(writer);
}

}  // namespace
}  // namespace vorn
