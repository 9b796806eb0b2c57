// What a folder watch tells of a folder's changes, and what it refuses.
#include "platform/kernel/folder_watch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/testing/temp_directory.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Change = FolderWatch::Change;

struct Told {
  int folder;
  Change change;
  std::string name;
  friend bool operator==(const Told&, const Told&) = default;
};

class FolderWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "data");
    dir_ = (root_ / "data").string();
    root_.write("data/RATES.R01", "old");
    const std::optional<int> id = watch_.add(dir_ + "/");
    ASSERT_TRUE(id.has_value());
    id_ = *id;
  }
  std::vector<Told> look() {
    std::vector<Told> told;
    watch_.poll([&](int folder, Change change, std::string_view name) {
      told.push_back({folder, change, std::string(name)});
    });
    return told;
  }
  // Whether a look tells this change of the folder (among others).
  bool tells(Change change, const std::string& name) {
    for (const Told& t : look())
      if (t == Told{id_, change, name}) return true;
    return false;
  }

  testing::TempDirectory root_;
  std::string dir_;
  FolderWatch watch_;
  int id_ = -1;
};

TEST_F(FolderWatchTest, NothingChangedIsOneReadThatFindsNothing) {
  const std::uint64_t before = watch_.reads();
  EXPECT_TRUE(look().empty());
  EXPECT_EQ(watch_.reads(), before + 1);
}

TEST_F(FolderWatchTest, EachChangeOfAnEntryIsToldByItsName) {
  struct Case {
    const char* what;
    std::function<void()> make;
    Change change;
    std::string name;
  };
  const std::vector<Case> cases = {
      {"written in place", [&] { testing::Overwrite(root_ / "data/RATES.R01", "new"); }, Change::kContents,
       "RATES.R01"},
      {"touched", [&] { fs::last_write_time(root_ / "data/RATES.R01", fs::file_time_type::clock::now()); },
       Change::kContents, "RATES.R01"},
      {"made", [&] { root_.write("data/POINTS.P01", "p"); }, Change::kEntry, "POINTS.P01"},
      {"replaced by rename",
       [&] {
         root_.write("data/rates.new", "newer");
         fs::rename(root_ / "data/rates.new", root_ / "data/RATES.R01");
       },
       Change::kEntry, "RATES.R01"},
      {"removed", [&] { fs::remove(root_ / "data/POINTS.P01"); }, Change::kEntry, "POINTS.P01"},
  };
  for (const Case& c : cases) {
    c.make();
    EXPECT_TRUE(tells(c.change, c.name)) << c.what;
    EXPECT_TRUE(look().empty()) << c.what << ": told once";
  }
}

TEST_F(FolderWatchTest, TheFolderMovedOrReplacedThroughALeadingDirectoryIsToldWholeAndNoLongerWatched) {
  fs::rename(root_ / "data", root_ / "moved");
  EXPECT_TRUE(tells(Change::kFolder, ""));
  fs::create_directories(root_ / "again/data");
  const std::optional<int> again = watch_.add((root_ / "again/data").string());
  ASSERT_TRUE(again.has_value());
  // A directory leading to the folder turned into a link to another.
  fs::rename(root_ / "again", root_ / "again.old");
  fs::create_directory_symlink(root_ / "moved", root_ / "again");
  bool whole = false;
  for (const Told& t : look()) whole = whole || (t.folder == *again && t.change == Change::kFolder);
  EXPECT_TRUE(whole);
  root_.write("moved/RATES.R01", "not told: no longer watched");
  EXPECT_TRUE(look().empty());
}

TEST(FolderWatchRefusal, RelativeOrMissingFoldersAreNotWatched) {
  FolderWatch watch;
  EXPECT_FALSE(watch.add("data/").has_value());
  EXPECT_FALSE(watch.add("").has_value());
  testing::TempDirectory dir;
  EXPECT_FALSE(watch.add((dir / "missing").string()).has_value());
  EXPECT_TRUE(watch.add(dir.withSeparator()).has_value());
}

}  // namespace
}  // namespace platform
