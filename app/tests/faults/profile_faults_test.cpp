// The profile store under faults: a save or a delete that fails at any
// step leaves PROFILE.FIL and the profile's range file both as they were;
// one whose process dies at any moment leaves each whole, as it was or as
// written (the two are written one after the other), and the next save
// writes both.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/testing/temp_directory.h"
#include "platform/testing/writer_faults.h"
#include "settings/profile_store.h"
#include "settings/settings_fixtures.h"

namespace qiv::settings {
namespace {

using platform::testing::FaultedWriter;
using platform::testing::ReadFileText;
using testing::ProfileBytes;
using testing::ProfileFile;
using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

const std::vector<testing::EntryBounds> kCanadianEntry = {{"K1A0A", "K1C9Z", "10000", "19999"}};

// PROFILE.FIL of three profiles and Beta's range file, and a save or a
// delete of the current profile.
class ProfileStoreFaults : public ::testing::Test, public FaultedWriter {
 protected:
  ProfileStoreFaults() { context_->setTerminatedText(fields::kStartupDirectory, dir_.withSeparator()); }

  void prepare() override {
    dir_.write("PROFILE.FIL", ProfileFile(stored_));
    dir_.write("Beta.ZP6", "old range file of Beta");
  }
  bool write() override {
    makeCurrent(current_);
    ProfileStore store = this->store();
    return deleting_ ? DeleteProfile(store) == DeleteOutcome::Deleted : SaveProfile(store, false) == SaveOutcome::Saved;
  }
  bool writeAgain() override {
    if (!deleting_) return write();
    makeCurrent(current_);
    ProfileStore store = this->store();
    const DeleteOutcome outcome = DeleteProfile(store);
    if (outcome != DeleteOutcome::NotFound) return outcome == DeleteOutcome::Deleted;
    // The record went with the delete that was cut short: the next write of
    // the file is another profile's save.
    makeCurrent(stored_[2]);
    return SaveProfile(store, false) == SaveOutcome::Saved;
  }
  Files files() override {
    const std::string profiles = ReadFileText(dir_ / "PROFILE.FIL");
    const std::string ranges = ReadFileText(dir_ / "Beta.ZP6");
    const auto text = [](const std::vector<Bytes>& records) {
      const Bytes file = ProfileFile(records);
      return std::string(file.begin(), file.end());
    };
    const bool oldProfiles = profiles == text(stored_), newProfiles = profiles == text(written_);
    const bool oldRanges = ranges == "old range file of Beta";
    // (a delete cut short after the record went leaves the range file of no
    // profile, which nothing reads)
    const bool newRanges = deleting_ || ranges == newRanges_;
    if (oldProfiles && oldRanges) return Files::Old;
    if (newProfiles && newRanges) return Files::New;
    return (oldProfiles || newProfiles) && (oldRanges || newRanges) ? Files::Mixed : Files::Other;
  }
  fs::path folder() const override { return dir_.path(); }

  void makeCurrent(const Bytes& record) {
    std::memcpy(static_cast<std::uint8_t*>(context_->data()) + ratekit::context::kCurrentProfile.offset, record.data(),
                record.size());
  }
  ProfileStore store() {
    ProfileStore store{.context = context_->view(), .tariff = {master_, table_.usable()}};
    store.postalTableEmpty = false;
    return store;
  }

  void saving() {
    deleting_ = false;
    current_ = ProfileBytes("Beta", 'C', kCanadianEntry);
    written_ = {stored_[0], current_, stored_[2]};
    newRanges_ = "0010099999\r\nK0A0AK0Z9Z\r\nK1A0AK1C9Z\r\nK1E0AK2Z9Z\r\n\x1A";
  }
  void deleting() {
    deleting_ = true;
    current_ = stored_[1];
    written_ = {stored_[0], stored_[2]};
  }

  platform::testing::TempDirectory dir_;
  std::unique_ptr<RatingContext> context_ = RatingContext::Allocate();
  testing::PostalTable table_ = testing::PostalTable::Ontario();
  std::vector<CodeRange> master_ = {{testing::Code("00100"), testing::Code("99999")},
                                    {testing::Code("K0A0A"), testing::Code("K2Z9Z")}};
  const std::vector<Bytes> stored_ = {ProfileBytes("Alpha"), ProfileBytes("Beta"), ProfileBytes("Gamma")};
  Bytes current_;
  std::vector<Bytes> written_;
  std::string newRanges_;
  bool deleting_ = false;
};

TEST_F(ProfileStoreFaults, ASaveKeepsBothFilesWhole) {
  saving();
  platform::testing::ExpectWholeUnderFaults(*this);
}

TEST_F(ProfileStoreFaults, ADeleteKeepsBothFilesWhole) {
  deleting();
  platform::testing::ExpectWholeUnderFaults(*this);
}

}  // namespace
}  // namespace qiv::settings
