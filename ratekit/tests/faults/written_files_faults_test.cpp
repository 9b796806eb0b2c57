// Ratekit32's writers under faults: the settings images, the accessorials
// and PROFILE.FIL made at start-up, each replaced whole or not at all when a
// write, flush or rename fails and when its process dies at any moment.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/testing/writer_faults.h"
#include "ratekit/ratekit32.h"
#include "support/test_context.h"

namespace ratekit {
namespace {

using platform::testing::FaultedWriter;
using platform::testing::ReadFileText;
using testing::LevelDirectories;
namespace fs = std::filesystem;

// A file of the start-up directory replaced by one call, from old to new.
class StartupFileWriter : public FaultedWriter {
 public:
  StartupFileWriter(LevelDirectories& level, std::string name, int (*write)(void*))
      : level_(level), name_(std::move(name)), write_(write) {}
  bool write() override { return write_(level_.context.data()) == 1; }
  fs::path folder() const override { return level_.startup.path(); }
  Files files() override {
    const fs::path file = level_.startupFile(name_);
    if (!fs::exists(file)) return old_ ? Files::Other : Files::Old;
    const std::string now = ReadFileText(file);
    if (old_ && now == *old_) return Files::Old;
    return now == expected() ? Files::New : Files::Other;
  }

 protected:
  // What the write makes of the file.
  virtual std::string expected() = 0;
  // The file before the write; nothing: no file.
  void startWith(std::optional<std::string> old) {
    old_ = std::move(old);
    fs::remove(level_.startupFile(name_));
    if (old_) std::ofstream(level_.startupFile(name_), std::ios::binary) << *old_;
  }
  LevelDirectories& level_;

 private:
  std::string name_;
  int (*write_)(void*);
  std::optional<std::string> old_;
};

// A settings image, or the accessorials, over an old file of other bytes.
class ImageWriter : public StartupFileWriter {
 public:
  ImageWriter(LevelDirectories& level, std::string name, int (*write)(void*), platform::FieldSpan image)
      : StartupFileWriter(level, std::move(name), write), image_(image) {}
  void prepare() override {
    level_.context.setText(image_, std::string(image_.width, 'n'));
    startWith(std::string(200, 'o'));
  }

 protected:
  std::string expected() override { return level_.context.bytes(image_); }

 private:
  platform::FieldSpan image_;
};

class AccessorialWriter : public ImageWriter {
 public:
  explicit AccessorialWriter(LevelDirectories& level)
      : ImageWriter(level, "SAMPLE01.ACC", &WriteAccFile, {context::kAccessorialTable.offset, 3 * 123}) {}
  void prepare() override {
    level_.context.setInt(context::kAccessorialCount, 3);
    ImageWriter::prepare();
  }
};

// PROFILE.FIL made at start-up where there is none: the data directory's
// copied, or the default profile written.
class ProfileFileMaker : public StartupFileWriter {
 public:
  ProfileFileMaker(LevelDirectories& level, bool copied)
      : StartupFileWriter(level, "PROFILE.FIL", &ReadProfileFile), copied_(copied) {
    prepare();
    write();
    made_ = ReadFileText(level.startupFile("PROFILE.FIL"));
  }
  void prepare() override {
    if (!copied_) level_.remove({"PROFILE.FIL"});
    startWith(std::nullopt);
  }

 protected:
  std::string expected() override { return made_; }

 private:
  bool copied_;
  std::string made_;
};

TEST(WrittenFileFaults, SettingsImagesAndAccessorialsAreReplacedWholeOrNotAtAll) {
  LevelDirectories level;
  ImageWriter defaults(level, "SAMPLE01.DEF", &WriteDefFile, context::kRatingDefaultsImage);
  ImageWriter mexico(level, "SAMPLE01.MEF", &WriteMexicoDefFile, context::kMexicoDefaultsImage);
  AccessorialWriter accessorials(level);
  for (FaultedWriter* writer : std::initializer_list<FaultedWriter*>{&defaults, &mexico, &accessorials})
    platform::testing::ExpectWholeUnderFaults(*writer);
}

TEST(WrittenFileFaults, TheProfileFileIsMadeWholeOrNotAtAll) {
  for (const bool copied : {true, false}) {
    SCOPED_TRACE(copied ? "copied" : "the default profile");
    LevelDirectories level;
    ProfileFileMaker maker(level, copied);
    EXPECT_EQ(maker.files(), FaultedWriter::Files::New);
    EXPECT_EQ(ReadFileText(level.startupFile("PROFILE.FIL")).size() == profile_record::kSize, !copied);
    platform::testing::ExpectWholeUnderFaults(maker);
  }
}

}  // namespace
}  // namespace ratekit
