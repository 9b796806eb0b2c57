// The print file and the export file under faults: a printout or a record
// that cannot be written whole, or whose process dies while it is written,
// leaves the file as it was (its end mark too), and a failure is a warning.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "output/export_record.h"
#include "output/export_writer.h"
#include "output/output_fields.h"
#include "output/output_fixture.h"
#include "platform/kernel/append_file.h"
#include "platform/testing/writer_faults.h"

namespace qiv::testing {
namespace {

using platform::testing::FaultedWriter;
namespace fs = std::filesystem;
namespace of = output_fields;

// An output file: old, then whole copies of what one output adds.
class OutputFileFaults : public OutputTest, public FaultedWriter {
 protected:
  explicit OutputFileFaults(std::string name) : name_(std::move(name)) { FillUsShipment(context()); }

  // The file before the write (nothing: none); the file after one write
  // (kept: the old one added to, made: one made anew); and what each
  // further write adds.
  void expect(std::optional<std::string> old, std::string kept, std::string made, std::string added) {
    old_ = std::move(old);
    kept_ = std::move(kept);
    made_ = std::move(made);
    added_ = std::move(added);
  }
  void prepare() override {
    fs::remove(work() / name_);
    if (old_) std::ofstream(work() / name_, std::ios::binary) << *old_;
  }
  Files files() override {
    if (!fs::exists(work() / name_)) return old_ ? Files::Other : Files::Old;
    // The next output finds an append the crash cut short, and puts it back.
    platform::AppendToFile((work() / name_).string(), std::string_view());
    const std::string now = workFile(name_);
    if (old_ && now == *old_) return Files::Old;
    const std::string& start = old_ ? kept_ : made_;
    if (now.size() < start.size() || now.compare(0, start.size(), start) != 0) return Files::Other;
    for (std::size_t at = start.size(); at < now.size(); at += added_.size())
      if (now.compare(at, added_.size(), added_) != 0) return Files::Other;
    return Files::New;
  }
  fs::path folder() const override { return work(); }
  // Whether the last write showed no warning.
  bool noWarningSince(std::size_t boxes) const { return driver_.boxes().size() == boxes; }

  std::string name_;

 private:
  std::optional<std::string> old_;
  std::string kept_, made_, added_;
};

class PrintFileFaults : public OutputFileFaults {
 protected:
  PrintFileFaults() : OutputFileFaults("REPORT.PRT") {
    tables_ = UsShipmentTotals();
    setPrintFile("ONE.PRT", 'N');
    print();
    const std::string printout = workFile("ONE.PRT");
    // A file printed to by another program, ended with its end mark, which
    // the printout takes the place of.
    expect("  old printout\r\n\x1A", "  old printout\r\n" + printout, printout, printout);
  }
  void prepare() override {
    OutputFileFaults::prepare();
    setPrintFile(name_, 'A');
  }
  bool write() override {
    const std::size_t boxes = driver_.boxes().size();
    return print() && noWarningSince(boxes);
  }
  bool print() { return PrintShipment(*writer_, shipmentScreen(&tables_), nullptr); }

  ResultTables tables_;
};

class ExportFileFaults : public OutputFileFaults {
 protected:
  ExportFileFaults() : OutputFileFaults("SHIP.PRN") {}
  // Exports to a file holding old (nothing: none), after one export to a
  // file of its own has shown what an export makes of a file.
  void exportTo(bool commaSeparated, char answer, const std::optional<std::string>& old) {
    commaSeparated_ = commaSeparated;
    answer_ = answer;
    setExportFile("ONE.PRN", commaSeparated, 'N');
    ASSERT_TRUE(WriteExportRecord(session(), nullptr));
    const std::string made = workFile("ONE.PRN");
    const std::string record = made.substr(commaSeparated ? WriteExportHeading(session()).size() : 0);
    expect(old, old.value_or("") + record, made, record);
  }
  void prepare() override {
    OutputFileFaults::prepare();
    setExportFile(name_, commaSeparated_, answer_);
  }
  bool write() override { return WriteExportRecord(session(), nullptr); }

 private:
  bool commaSeparated_ = false;
  char answer_ = 'A';
};

TEST_F(PrintFileFaults, PrintoutsAreAddedWholeOverTheEndMarkOrNotAtAll) {
  platform::testing::ExpectWholeUnderFaults(*this);
}

TEST_F(ExportFileFaults, FixedWidthRecordsAreAddedWholeOrNotAtAll) {
  exportTo(false, 'A', std::string(243, 'o') + "\r\n");
  platform::testing::ExpectWholeUnderFaults(*this);
}

TEST_F(ExportFileFaults, ACommaSeparatedFileIsMadeWithItsHeadingWholeOrNotAtAll) {
  exportTo(true, 'N', std::nullopt);
  platform::testing::ExpectWholeUnderFaults(*this);
}

}  // namespace
}  // namespace qiv::testing
