// Whole ratings of the numbered tariff types (and type D) through the
// exports, in the normal mode: each answer is checked field by field against
// the hand calculation in its quote's comment (the cases at the end differ
// in their data alone); and one engine rating on while data files change
// and other programs hold the effective table's lock. Money is in cents; a
// line charge is (weight x rate + 50) / 100; x p is (x x p + 5000) / 10000.
#include <gtest/gtest.h>

#include <barrier>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/testing/child_process.h"
#include "ratings/rating_fixture.h"

namespace vorn {
namespace {

using testing::RatedShipment;
using testing::RatingThroughExports;
using testing::ShipmentRequest;

using NumberedTypes = RatingThroughExports;

// The lane 10001 -> 90001 of every tariff below: points 1 and 2, add-ons 1
// and 1, matrix cell of the pair 1; with add-ons rate record 1 + 1 + 1 = 3.
constexpr std::string_view kPointFiles = R"(
points tariff=TSTFRT01
  point low=10001 high=10099 number=1 addon=1
  point low=90001 high=90099 number=2 addon=1
  width value=0
matrix tariff=TSTFRT01
  pair a=1 b=2 value=1
lettered tariff=TSTFRT01 letter=Z
)";

// Two lines: class 100 at 600 pounds and class 70 at 300 pounds.
ShipmentRequest TwoLines() {
  return ShipmentRequest{}.detailCount("02").line(0, "100", "000600").line(1, "70", "000300");
}

// The flat rate records of types 0, 4 and 6: a rate per class and break.
// Three classes, breaks 0, 500, 1000, 2000, 5000; entry 0 is the minimum
// charge, entries 1 + 5c + b the rates of class row c.
constexpr std::string_view kFlatFactors = R"(
factor tariff=TSTFRT01
  sets numbers=1
  classes codes="100 70 50"
  breaks weights="5000 2000 1000 500 0"
  class-factors
  break-factors
)";
// Rate records 0 to n of which record n is the lane's (its 10-byte head and
// entries), the others fillers.
std::string RatesWithLaneRecord(int n, std::string_view head, std::string_view entries) {
  std::string text = "rates tariff=TSTFRT01\n";
  for (int k = 0; k < n; ++k)
    text += "  record group=001 number=0000" + std::to_string(k) + " letter=B entries=\"1 1\"\n";
  return text + "  record head=\"" + std::string(head) + "\" entries=\"" + std::string(entries) + "\"\n";
}
std::string RatesWithLaneRecord(int n, std::string_view entries) {
  return RatesWithLaneRecord(n, "001 0000" + std::to_string(n) + "B", entries);
}
constexpr std::string_view kFlatEntries =
    "7500 2400 2100 1800 1500 1200 1900 1650 1400 1150 950 1500 1300 1100 900 700";

// --- One engine while its data files change ---

// The file of a data directory whose name begins with prefix.
std::filesystem::path FileNamed(const std::filesystem::path& folder, std::string_view prefix) {
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().starts_with(prefix)) return entry.path();
  return {};
}

void Overwrite(const std::filesystem::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary | std::ios::in | std::ios::out) << content;  // same file, written in place
}

// Waits until the folder's last change lies more than two seconds back, so
// that the engine keeps its listing and handles between ratings.
void WaitUntilSettled(const std::filesystem::path& folder) {
  for (;;) {
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    if (std::time(nullptr) - std::max(st.st_mtim.tv_sec, st.st_ctim.tv_sec) > 2) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
}

// A flat tariff (lane 10001 -> 90001 of two lines: 164.00) and, built apart,
// its changed files: class 100's rate at 1000 pounds 17.00 instead of 18.00
// (600 x 17.00 + 42.00 + 14.00 = 158.00), and a point-service file that
// serves the destination indirectly.
class ChangedDataFiles : public NumberedTypes {
 protected:
  void SetUp() override {
    const std::string tariff = "efcrec\n  record type=0\n" + std::string(kPointFiles) + std::string(kFlatFactors);
    start(tariff + RatesWithLaneRecord(3, kFlatEntries));
    changed_.build(
        tariff +
        RatesWithLaneRecord(3, "7500 2400 2100 1700 1500 1200 1900 1650 1400 1150 950 1500 1300 1100 900 700") +
        "points-service tariff=TSTFRT01 suffix=01\n  header letter=D\n  range low=90000 high=90099 letter=I\n" +
        "tds\n  entry\ntda\n  state\n");
    rates_ = FileNamed(data_.path(), "TSTFRT01.R");
    original_ = platform::testing::ReadFileText(rates_);
    cheaper_ = platform::testing::ReadFileText(FileNamed(changed_.path(), "TSTFRT01.R"));
    service_ = FileNamed(changed_.path(), "TSTFRT01.D");
    ASSERT_EQ(original_.size(), cheaper_.size());
    ASSERT_FALSE(service_.empty());
  }
  // The rates file rewritten in place at the same size, with the cheaper
  // rates; put back by rename (a new file under the name, while engines
  // hold the old one).
  void rewriteInPlace() { Overwrite(rates_, cheaper_); }
  void replaceByRename() {
    data_.write("rates.new", original_);
    std::filesystem::rename(data_.path() / "rates.new", rates_);
  }

  testing::DataDirectory changed_{""};
  std::filesystem::path rates_;
  std::string original_, cheaper_;
  std::filesystem::path service_;
};

TEST_F(ChangedDataFiles, EveryRatingReadsTheDataFilesAsTheyAreNowEvenInTheSameSecond) {
  WaitUntilSettled(data_.path());
  EXPECT_EQ(rate(TwoLines()).netCharge(), "0164.00");
  rewriteInPlace();
  EXPECT_EQ(rate(TwoLines()).netCharge(), "0158.00");
  replaceByRename();
  EXPECT_EQ(rate(TwoLines()).netCharge(), "0164.00");
  // A missing file created, then removed.
  std::filesystem::copy_file(service_, data_.path() / service_.filename());
  EXPECT_EQ(rate(TwoLines()).pointLetters(), "DI");
  std::filesystem::remove(data_.path() / service_.filename());
  EXPECT_EQ(rate(TwoLines()).pointLetters(), "  ");
  // A file the rating needs removed: the rating says so, as it always did
  // ("Can't Open Tar Rate File").
  std::filesystem::remove(rates_);
  EXPECT_EQ(rate(TwoLines()).returnCode(), "0208");
}

// The same changes seen by several threads, each rating on its own engine
// (and rating twice, so that what an engine keeps is used): every thread's
// next rating after a change answers from the files as they are.
TEST_F(ChangedDataFiles, EveryThreadsNextRatingSeesTheFilesAsTheyAreNow) {
  constexpr int kThreads = 4;
  const std::vector<std::function<void()>> changes = {
      [] {},
      [&] { rewriteInPlace(); },
      [&] { replaceByRename(); },
      [&] { std::filesystem::copy_file(service_, data_.path() / service_.filename()); },
      [&] { std::filesystem::remove(data_.path() / service_.filename()); },
      [&] { std::filesystem::remove(rates_); }};
  const std::vector<std::string> expected = {"    0164.00  ", "    0158.00  ", "    0164.00  ",
                                             "    0164.00DI", "    0164.00  ", "0208"};
  std::barrier step(kThreads + 1);
  std::vector<std::vector<std::string>> answers(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      VornHandle handle = engine_->InitializeVornEx(data_.withSeparator().c_str());
      for (std::size_t change = 0; change < changes.size(); ++change) {
        step.arrive_and_wait();  // the change is made
        for (int again = 0; again < 2; ++again) {
          ShipmentRequest request = TwoLines();
          engine_->RateShipment2Ex(handle, request.data(), nullptr);
          const RatedShipment a(request.bytes());
          answers[static_cast<std::size_t>(t)].push_back(
              a.returnCode() == "    " ? a.returnCode() + a.netCharge() + a.pointLetters() : a.returnCode());
        }
        step.arrive_and_wait();  // rated
      }
      engine_->EndVornEx(handle);
    });
  for (const auto& change : changes) {
    change();
    step.arrive_and_wait();
    step.arrive_and_wait();
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t)
    for (std::size_t change = 0; change < changes.size(); ++change)
      for (std::size_t again = 0; again < 2; ++again)
        EXPECT_EQ(answers[static_cast<std::size_t>(t)][2 * change + again], expected[change])
            << "thread " << t << ", change " << change << ", rating " << again;
}

// A program that writes EFCREC.TBL owns the machine-wide lock meanwhile: a
// rating that needs a tariff's record waits until it lets go, and reads what
// it wrote, even when the program replaced the file after the rating began
// (here the June version, now asking for a rating version newer than the
// engine's: 398). The folder is settled and the engine has rated in it, so
// that it keeps its handles between ratings.
TEST_F(NumberedTypes, ARatingWaitsForTheProgramThatOwnsTheEffectiveLockAndReadsWhatItWrote) {
  start("efcrec\n  record type=0\n  record type=0 date=2024-06-01\n" + std::string(kPointFiles) +
        std::string(kFlatFactors) + RatesWithLaneRecord(3, kFlatEntries));
  WaitUntilSettled(data_.path());
  EXPECT_EQ(rate(TwoLines().date("03-01-2024")).effectiveDate(), "01-01-2024");
  platform::testing::ChildProcess writer([&](platform::testing::ChildProcess::Channel& channel) {
    channel.send(engine_->LockEffective() == 1 ? 'y' : 'n');
    channel.receive();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the rating is waiting by now
    data_.build("efcrec\n  record type=0\n  record type=0 date=2024-06-01 version=9.99\n");
    engine_->UnlockEffective();
  });
  ASSERT_EQ(writer.receive(), 'y');
  writer.send('g');
  EXPECT_EQ(rate(TwoLines()).returnCode(), "0398");  // shipped 06-15-2024: the June version
  writer.wait();
}

// --- One engine rating many times ---

// The description with its files named for another tariff.
std::string ForTariff(std::string text, std::string_view name) {
  for (std::size_t at = 0; (at = text.find("tariff=TSTFRT01", at)) != std::string::npos; at += 15)
    text.replace(at + 7, 8, name);
  return text;
}

TEST_F(NumberedTypes, EachRatingOfOneEngineAnswersAsAFreshEngineWould) {
  // TSTFRT01 is the type-0 tariff above; TSTFRT02 a type-4 tariff on the
  // same files, whose search keeps the break of the weight.
  start("efcrec\n  record type=0\n  record type=4 name=TSTFRT02\n" + std::string(kPointFiles) +
        std::string(kFlatFactors) + RatesWithLaneRecord(3, kFlatEntries) +
        ForTariff(std::string(kPointFiles) + std::string(kFlatFactors) + RatesWithLaneRecord(1, kFlatEntries),
                  "TSTFRT02"));
  const RatedShipment first = rate(TwoLines());
  EXPECT_EQ(first.netCharge(), "0164.00");
  // The same request again (the engine keeps the last request's work).
  EXPECT_EQ(rate(TwoLines()).field(0, 2160), first.field(0, 2160));
  const RatedShipment other = rate(TwoLines().tariff("TSTFRT02"));
  EXPECT_EQ(other.returnCode(), "    ");
  EXPECT_EQ(other.tariffUsed(), "TSTFRT02");
  EXPECT_EQ(other.netCharge(), "0175.50");
  EXPECT_EQ(other.deficitWeight(), "000000");
  EXPECT_EQ(rate(TwoLines()).field(0, 2160), first.field(0, 2160));

  // The request's factor 0.9 scales every rate and the minimum: class 100
  // 1890, 1620, 1350 and class 70 1485, 1260, 1035 at breaks 1 to 3, the
  // minimum 6750. Break 1: 11340 + 4455 = 15795; break 2: 9720 + 3780 +
  // 100 pounds at 1260 = 14760, cheaper; break 3: 8100 + 3105 + 1100 pounds
  // at 1035 = 22590.
  const RatedShipment factored = rate(TwoLines().at(236, "09000"));
  EXPECT_EQ(factored.returnCode(), "    ");
  EXPECT_EQ(factored.billedWeight(), "001000");
  EXPECT_EQ(factored.lineRate(0), "0016.20");
  EXPECT_EQ(factored.lineCharge(0), "000097.20");
  EXPECT_EQ(factored.lineRate(1), "0012.60");
  EXPECT_EQ(factored.lineCharge(1), "000037.80");
  EXPECT_EQ(factored.deficitRate(), "0012.60");
  EXPECT_EQ(factored.deficitCharge(), "000012.60");
  EXPECT_EQ(factored.grossCharge(), "000147.60");
  EXPECT_EQ(factored.netCharge(), "0147.60");
  EXPECT_EQ(factored.appliedMinimum(), 6750);
  EXPECT_EQ(factored.field(236, 5), "09000");
  EXPECT_EQ(rate(TwoLines()).field(0, 2160), first.field(0, 2160));
  // A rating that fails (class 85 is not in the tariff: line 2 has no rate)
  // leaves nothing behind.
  EXPECT_EQ(rate(TwoLines().line(1, "85", "000300")).returnCode(), "0402");
  EXPECT_EQ(rate(TwoLines()).field(0, 2160), first.field(0, 2160));
}

// The description with its tariff files given a suffix of their own.
std::string WithSuffix(std::string text, std::string_view suffix) {
  for (std::size_t at = 0; (at = text.find("tariff=TSTFRT01", at)) != std::string::npos; at += 15)
    text.insert(at + 15, " suffix=" + std::string(suffix));
  return text;
}

// Record 4 after the lane's record: minimum 80.00; class 100 2600 2300 2000
// 1700 1400, class 70 2100 1850 1600 1300 1100, class 50 1700 1500 1300
// 1100 900.
constexpr std::string_view kRecordFourEntries =
    "8000 2600 2300 2000 1700 1400 2100 1850 1600 1300 1100 1700 1500 1300 1100 900";

// Discounts on: 25.00 percent on the net, and per break 10, 15, 20, 25 and
// 30 percent (fields 1 to 5 for breaks 0 to 4).
ShipmentRequest Discounted(ShipmentRequest request, char kind) {
  return request.at(194, "Y")
      .at(214, std::string(1, kind))
      .discounts(1, "D%", {"02500", "01000", "01500", "02000", "02500", "03000", "00000", "00000", "00000", "00000"});
}

// The indirect record's discounts: 10 percent on the net and 5 percent at
// every break.
ShipmentRequest WithIndirectDiscounts(ShipmentRequest request) {
  return request.discounts(2, "I%",
                           {"01000", "00500", "00500", "00500", "00500", "00500", "00500", "00500", "00500", "00500"});
}

// Type 1: rate groups 5 and 7; group 7 (the lane record's) has class
// factors 1, 0.85, 0.65 and break factors 1, 0.9, 0.8 at 0, 500, 1000
// (listed, as the breaks are, from the highest break down).
// Zones 5 (add-on 2) and 2: record 1 + 2 = 3, entries 0-3 the minimums
// (55.00 from 100 pounds, 40.00 single shipment, 35.00 below 100 pounds,
// 30.00), entry 4 the base rate 20.00.
constexpr std::string_view kTypeOne = R"(
efcrec
  record type=1
zones tariff=TSTFRT01
  zone low=10000 high=10099 number=5 addon=2
  zone low=90000 high=90099 number=2 addon=0
matrix tariff=TSTFRT01
  pair a=5 b=2 value=1
lettered tariff=TSTFRT01 letter=Z
factor tariff=TSTFRT01
  sets numbers="5 7"
  classes codes="100 70 50"
  breaks weights="1000 500 0"
  class-factors values="1 1 1"
  class-factors values="1 0.85 0.65"
  break-factors values="1 1 1"
  break-factors values="0.8 0.9 1"
)";

// Zones 5 (add-on 2) and 2 (add-on 0), the cell of the pair 1.
constexpr std::string_view kZones = R"(
zones tariff=TSTFRT01
  zone low=10000 high=10099 number=5 addon=2
  zone low=90000 high=90099 number=2 addon=0
matrix tariff=TSTFRT01
  pair a=5 b=2 value=1
lettered tariff=TSTFRT01 letter=Z
)";

// The 384-byte tier table of minimum amounts: 24-bit entry i is 2000 + 50i.
std::string TierTable() {
  std::string text;
  char hex[8];
  for (int i = 0; i < 128; ++i) {
    const int v = 2000 + 50 * i;
    for (int k = 0; k < 3; ++k) {
      std::snprintf(hex, sizeof hex, "\\x%02X", (v >> (8 * k)) & 0xFF);
      text += hex;
    }
  }
  return text;
}

std::string TypeZero() {
  return "efcrec\n  record type=0\n" + std::string(kPointFiles) + std::string(kFlatFactors) +
         RatesWithLaneRecord(3, kFlatEntries);
}

// One section's discount record 1 with field 3 (break 2) alone set, under
// discount kind C or R.
ShipmentRequest BreakTwoDiscount(char kind, std::string_view field) {
  return TwoLines()
      .at(194, "Y")
      .at(214, std::string(1, kind))
      .discounts(1, "D%", {"00000", "00000", "00000", field, "00000", "00000", "00000", "00000", "00000", "00000"});
}

std::vector<testing::TariffCase> Cases() {
  using testing::ExpectedAnswer;
  using testing::kNoDiscounts;
  std::vector<testing::TariffCase> cases;

  // --- Flat rate records: a rate per class and break ---

  cases.push_back({"TypeZeroRatesTheBreakOfTheWeightOrACheaperDeficit",
                   TypeZero(),
                   {
                       // 900 pounds is break 1 (500): 600 x 2100 = 12600 and 300 x 1650 =
                       // 4950, 17550. Break 2 (1000): 600 x 1800 = 10800, 300 x 1400 = 4200,
                       // and the 100 pounds of deficit at the lowest rate 1400 = 1400:
                       // 16400, cheaper. Break 3: 9000 + 3450 + 1100 x 1150 = 12650: 25100,
                       // dearer. So break 2, billed 1000 pounds, gross and net 164.00 over
                       // the 75.00 minimum. The rate basis is bytes 3-9 of record 3 without
                       // the blank; the tariff has no point-service file.
                       {"900 pounds",
                        TwoLines(),
                        {.tariffUsed = "TSTFRT01",
                         .effectiveDate = "01-01-2024",
                         .rateBasis = "     00003B",
                         .actualWeight = "000900",
                         .billedWeight = "001000",
                         .lines = {{"0018.00", "000108.00"}, {"0014.00", "000042.00"}},
                         .deficitRate = "0014.00",
                         .deficitWeight = "000100",
                         .deficitCharge = "000014.00",
                         .grossCharge = "000164.00",
                         .netCharge = "0164.00",
                         .appliedMinimum = 7500,
                         .pointLetters = "  ",
                         .discounts = kNoDiscounts}},
                       // 6000 pounds lies past the last break (5000): its rate, 6000 x 1200
                       // = 72000, with nothing higher to search.
                       {"6000 pounds",
                        ShipmentRequest{}.line(0, "100", "006000"),
                        {.billedWeight = "006000", .lines = {{"0012.00", "000720.00"}}, .netCharge = "0720.00"}},
                       // 1100000 pounds in two lines is more than the answer's billed weight
                       // holds: 241.
                       {"1100000 pounds",
                        ShipmentRequest{}.detailCount("02").line(0, "100", "600000").line(1, "70", "500000"),
                        {.returnCode = "0241"}},
                   }});

  cases.push_back({"TypeThreeTakesItsPointsFromTheZoneList",
                   "efcrec\n  record type=3\n" + std::string(kZones) + std::string(kFlatFactors) +
                       RatesWithLaneRecord(3, kFlatEntries),
                   {
                       // Zones 5 (add-on 2) and 2 (add-on 0); the cell of the pair holds 1:
                       // record 1 + 2 + 0 = 3, rated as type 0 above.
                       {"900 pounds",
                        TwoLines(),
                        {.tariffUsed = "TSTFRT01",
                         .effectiveDate = "01-01-2024",
                         .rateBasis = "     00003B",
                         .billedWeight = "001000",
                         .lines = {{std::nullopt, "000108.00"}, {std::nullopt, "000042.00"}},
                         .deficitCharge = "000014.00",
                         .netCharge = "0164.00"}},
                   }});

  cases.push_back({"ZoneListsWithPointFileFlagSAre65535",
                   "efcrec\n  record type=3 flag45=S\n" + std::string(kZones) + std::string(kFlatFactors) +
                       RatesWithLaneRecord(3, kFlatEntries),
                   {
                       // A zone list has no rectangular form: 65535, the 16-bit code of
                       // all ones, "-001" as "%04d" writes it.
                       {"900 pounds", TwoLines(), {.returnCode = "-001", .netCharge = "       "}},
                   }});

  cases.push_back({"TypeFourKeepsTheBreakOfTheWeight",
                   "efcrec\n  record type=4\n" + std::string(kPointFiles) + std::string(kFlatFactors) +
                       RatesWithLaneRecord(1, kFlatEntries),
                   {
                       // No add-ons: the cell's 1 is record 1. The deficit search of type 4
                       // ends at the first total that is not lower, and the starting break's
                       // own total never is: 900 pounds stays at break 1 (500) with no
                       // deficit. 600 x 2100 = 12600, 300 x 1650 = 4950: gross and net
                       // 175.50.
                       {"900 pounds",
                        TwoLines(),
                        {.tariffUsed = "TSTFRT01",
                         .effectiveDate = "01-01-2024",
                         .rateBasis = "     00001B",
                         .actualWeight = "000900",
                         .billedWeight = "000900",
                         .lines = {{"0021.00", "000126.00"}, {"0016.50", "000049.50"}},
                         .deficitRate = "0000.00",
                         .deficitWeight = "000000",
                         .deficitCharge = "000000.00",
                         .grossCharge = "000175.50",
                         .netCharge = "0175.50",
                         .appliedMinimum = 7500,
                         .discounts = kNoDiscounts}},
                   }});

  cases.push_back({"TypeSixReadsItsPointsFromTheYFileAndRaisesToTheMinimum",
                   R"(
efcrec
  record type=6
points tariff=TSTFRT01 letter=Y
  point low=10001 high=10099 number=1 addon=1
  point low=90001 high=90099 number=2 addon=1
  width value=0
matrix tariff=TSTFRT01
  pair a=1 b=2 value=1
lettered tariff=TSTFRT01 letter=Z
)" + std::string(kFlatFactors) +
                       RatesWithLaneRecord(1, kFlatEntries),
                   {
                       // Points from the Y file, no add-ons: record 1. One line of class 50
                       // at 200 pounds, break 0: 200 x 1500 = 3000. Break 1 (500): 200 x
                       // 1300 = 2600 + 300 pounds of deficit at 1300 = 3900: 6500, dearer.
                       // The 75.00 minimum raises the net; the gross stays 30.00.
                       {"200 pounds of class 50",
                        ShipmentRequest{}.line(0, "50", "000200"),
                        {.tariffUsed = "TSTFRT01",
                         .effectiveDate = "01-01-2024",
                         .rateBasis = "     00001B",
                         .actualWeight = "000200",
                         .billedWeight = "000200",
                         .lines = {{"0015.00", "000030.00"}},
                         .deficitCharge = "000000.00",
                         .grossCharge = "000030.00",
                         .netCharge = "0075.00",
                         .appliedMinimum = 7500,
                         .discounts = kNoDiscounts}},
                   }});

  // --- Discounts and factors, on the type-0 tariff ---

  cases.push_back(
      {"TypeZeroDiscountsTheChargesAtTheBreakAndThenTheNet",
       TypeZero(),
       {
           // Discount kind C. A discount of x percent on an amount a takes
           // round(round(a x x) / 100) off, rounding up from .49. Break 1: 17550
           // less 15 percent (2633) = 14917. Break 2: 16400 less 20 percent
           // (3280) = 13120, cheaper; break 3: 25100 less 6275 = 18825. So break
           // 2 as without discounts: charge 13120 over the 75.00 minimum. The
           // gross is 16400 less its break discount 3280; the net 13120 less 25
           // percent, 3280: 9840. The percentage shown is the break's, since
           // 13120 - 3280 is not above the gross.
           {"kind C",
            Discounted(TwoLines(), 'C'),
            {.rateBasis = "     00003B",
             .billedWeight = "001000",
             .lines = {{"0018.00", "000108.00"}, {"0014.00", "000042.00"}},
             .deficitRate = "0014.00",
             .deficitWeight = "000100",
             .deficitCharge = "000014.00",
             .grossCharge = "000131.20",
             .netCharge = "0098.40",
             .appliedMinimum = 7500,
             .discounts = testing::DiscountAnswer{"    32.80", "  32.80", "20.00"}}},
           // Field 3 " 9999" ends the discounted breaks: 2 of them, so the break
           // used is at most 1 and the search looks no further. Break 1: 17550,
           // its discount (15 percent) 2633: gross 14917; net 14917 less 25
           // percent (3729.25, 3729) = 11188.
           {"two discounted breaks",
            TwoLines().at(194, "Y").discounts(
                1, "D%", {"02500", "01000", "01500", " 9999", "02500", "03000", "00000", "00000", "00000", "00000"}),
            {.billedWeight = "000900",
             .lines = {{"0021.00", "000126.00"}, {"0016.50", "000049.50"}},
             .deficitCharge = "000000.00",
             .grossCharge = "000149.17",
             .netCharge = "0111.88",
             .discounts = testing::DiscountAnswer{"    26.33", "  37.29", "15.00"}}},
       }});

  // Without a discount, 900 lb are rated at break 1 for 175.50 or, with the
  // 100 lb deficit, at break 2 (1000 lb) for 164.00; the minimum is 75.00.
  // Only break 2's field (field 3) is set. Under kind C it discounts the
  // charge at break 2, under kind R the rates of break 2. " 9998" is 99.98
  // percent: 3 cents are left under C, under R each rate (18.00, 14.00) is
  // taken whole by rounding, and both are raised to the minimum. " 9999"
  // ends the discounted breaks after break 1, which is then rated
  // undiscounted. "10000" takes the whole amount (the minimum remains), and
  // "12000" is held at 100 percent.
  testing::TariffCase endOfBreaks{"TheEndOfBreaksMarkIsKnownByItsTextAndAWholeDiscountIsTaken", TypeZero(), {}};
  for (const auto& [kind, field, billedWeight, gross, net] :
       {std::tuple{'C', " 9998", "001000", "000000.03", "0075.00"},
        std::tuple{'C', " 9999", "000900", "000175.50", "0175.50"},
        std::tuple{'C', "10000", "001000", "000000.00", "0075.00"},
        std::tuple{'C', "12000", "001000", "000000.00", "0075.00"},
        std::tuple{'R', " 9998", "001000", "000000.00", "0075.00"},
        std::tuple{'R', " 9999", "000900", "000175.50", "0175.50"},
        std::tuple{'R', "10000", "001000", "000000.00", "0075.00"},
        std::tuple{'R', "12000", "001000", "000000.00", "0075.00"}})
    endOfBreaks.quotes.push_back({std::string(1, kind) + " '" + field + "'",
                                  BreakTwoDiscount(kind, field),
                                  {.billedWeight = billedWeight, .grossCharge = gross, .netCharge = net}});
  cases.push_back(endOfBreaks);

  cases.push_back({"AnIndirectlyServedPointTakesTheIndirectDiscounts",
                   TypeZero() + R"(
points-service tariff=TSTFRT01 suffix=01
  header letter=D
  range low=90000 high=90099 letter=I
)",
                   {
                       // The destination is served indirectly: the second record's
                       // discounts apply, 10 percent on the net and 5 percent at every
                       // break. Break 1: 17550 less 878 = 16672; break 2: 16400 less 820 =
                       // 15580, cheaper; break 3: 25100 less 1255 = 23845. The gross 16400
                       // less 820; the net 15580 less 10 percent, 1558: 14022; the
                       // percentage shown is the break's.
                       {"served indirectly",
                        WithIndirectDiscounts(Discounted(TwoLines(), 'C')),
                        {.billedWeight = "001000",
                         .lines = {{std::nullopt, "000108.00"}, {std::nullopt, "000042.00"}},
                         .deficitCharge = "000014.00",
                         .grossCharge = "000155.80",
                         .netCharge = "0140.22",
                         .pointLetters = "DI",
                         .discounts = testing::DiscountAnswer{"     8.20", "  15.58", "05.00"}}},
                       // Both points served directly: the first record's discounts, as
                       // above.
                       {"served directly",
                        WithIndirectDiscounts(Discounted(TwoLines(), 'C').at(197, "D")),
                        {.grossCharge = "000131.20", .netCharge = "0098.40", .pointLetters = "DD"}},
                   }});

  cases.push_back(
      {"TypeZeroWithRateDiscountsDiscountsEachRateAndTheMinimum",
       TypeZero(),
       {
           // Discount kind R: the rates of break b lose field b + 1's
           // percentage, the minimum field 0's. Class 100: 2100 - 315 = 1785 at
           // break 1, 1800 - 360 = 1440 at break 2; class 70: 1650 - 248 = 1402,
           // 1400 - 280 = 1120. Break 1: 10710 + 4206 = 14916. Break 2: 8640 +
           // 3360 + 100 pounds at 1120 = 13120, cheaper; break 3 (1125 and 862):
           // 6750 + 2586 + 1100 pounds at 862 = 18818. The minimum loses field
           // 0's 25 percent: 7500 - 1875 = 5625. No charge discounts follow.
           {"kind R",
            Discounted(TwoLines(), 'R'),
            {.billedWeight = "001000",
             .lines = {{"0014.40", "000086.40"}, {"0011.20", "000033.60"}},
             .deficitRate = "0011.20",
             .deficitWeight = "000100",
             .deficitCharge = "000011.20",
             .grossCharge = "000131.20",
             .netCharge = "0131.20",
             .appliedMinimum = 5625,
             .discounts = kNoDiscounts}},
           // The same lane with other percentages is rated afresh: at none, the
           // rates stand as without discounts.
           {"kind R at no percentage",
            TwoLines().at(194, "Y").at(214, "R").discounts(
                1, "D%", {"00000", "00000", "00000", "00000", "00000", "00000", "00000", "00000", "00000", "00000"}),
            {.lines = {{"0018.00", "000108.00"}}, .netCharge = "0164.00", .appliedMinimum = 7500}},
       }});

  // RADJF 1.05: class 100 2205, 1890, 1575 and class 70 1733, 1470, 1208 at
  // breaks 1 to 3 (x 10500, halves up), the minimum 7875. Break 1: 13230 +
  // 5199 = 18429; break 2: 11340 + 4410 + 100 pounds at 1470 = 17220,
  // cheaper; break 3: 9450 + 3624 + 1100 pounds at 1208 = 26362.
  std::string adjusted(kFlatFactors);
  adjusted.insert(adjusted.find("  sets"), "  parameter name=RADJF value=1.05\n");
  cases.push_back(
      {"TheTariffsRateAdjustmentFactorScalesRatesAndMinimum",
       "efcrec\n  record type=0\n" + std::string(kPointFiles) + adjusted + RatesWithLaneRecord(3, kFlatEntries),
       {
           {"900 pounds",
            TwoLines(),
            {.billedWeight = "001000",
             .lines = {{"0018.90", "000113.40"}, {"0014.70", "000044.10"}},
             .deficitRate = "0014.70",
             .deficitCharge = "000014.70",
             .grossCharge = "000172.20",
             .netCharge = "0172.20",
             .appliedMinimum = 7875}},
       }});

  // --- Versions, the header's plus ---

  // Version 01 from 01-01-2024 holds the rates above; version 02 from
  // 06-01-2024 those of record 4 in record 3's place.
  const std::string files = std::string(kPointFiles) + std::string(kFlatFactors);
  cases.push_back({"TheVersionOfTheShipDateRatesWithItsOwnFiles",
                   "efcrec\n  record type=0\n  record type=0 date=2024-06-01 suffix=02\n" +
                       WithSuffix(files + RatesWithLaneRecord(3, kFlatEntries), "01") +
                       WithSuffix(files + RatesWithLaneRecord(3, kRecordFourEntries), "02"),
                   {
                       // 900 pounds on version 02: break 1 13800 + 5550 = 19350; break 2
                       // 12000 + 4800 + 100 pounds at 1600 = 18400, cheaper; break 3 10200 +
                       // 3900 + 1100 pounds at 1300 = 28400.
                       {"June",
                        TwoLines().date("06-15-2024"),
                        {.tariffUsed = "TSTFRT01",
                         .effectiveDate = "06-01-2024",
                         .lines = {{"0020.00", "000120.00"}, {"0016.00", "000048.00"}},
                         .deficitRate = "0016.00",
                         .deficitCharge = "000016.00",
                         .netCharge = "0184.00",
                         .appliedMinimum = 8000}},
                       // The day before version 02: version 01, as in the first rating of
                       // type 0.
                       {"May",
                        TwoLines().date("05-31-2024"),
                        {.effectiveDate = "01-01-2024", .netCharge = "0164.00", .appliedMinimum = 7500}},
                   }});

  cases.push_back(
      {"APlusInTheHeaderMovesTheRateRecordForward",
       TypeZero() + "  record group=001 number=00004 letter=B entries=\"" + std::string(kRecordFourEntries) + "\"\n",
       {
           // "+0001" at byte 161: record 3's number 00003 plus 1 is record 4,
           // rated as version 02 above: 184.00. The text keeps five digits and
           // the kind letter.
           {"+0001",
            TwoLines().at(161, "+0001"),
            {.rateBasis = "     00004B",
             .billedWeight = "001000",
             .lines = {{"0020.00", std::nullopt}, {"0016.00", std::nullopt}},
             .deficitCharge = "000016.00",
             .grossCharge = "000184.00",
             .netCharge = "0184.00",
             .appliedMinimum = 8000,
             .fields = {{161, "+0001"}}}},
           // A record past the file's last: 214.
           {"+0002", TwoLines().at(161, "+0002"), {.returnCode = "0214"}},
       }});

  // --- A base rate scaled by class and break factors ---

  cases.push_back({"TypeFiveScalesTheBreaksBaseRateByTheClassFactor",
                   "efcrec\n  record type=5\n" + std::string(kPointFiles) + R"(
factor tariff=TSTFRT01
  sets numbers=1
  classes codes="100 70 50"
  breaks weights="2000 1000 500 0"
  class-factors values="1 0.85 0.65"
  break-factors
)" + RatesWithLaneRecord(1, "6000 2000 1700 1500 1200"),
                   {
                       // Classes 100, 70, 50 (factors 1, 0.85, 0.65), breaks 0, 500, 1000,
                       // 2000; record 1 (no add-ons): minimum 60.00, base rates e(b + 1)
                       // 2000 1700 1500 1200. 1500 pounds is break 2: class 70 at 1500 x
                       // 8500 = 1275, 1200 x 1275 = 15300; class 100 at 1500, 300 x 1500 =
                       // 4500; 19800. Break 3: class 70 1200 x 8500 = 1020, 12240; class 100
                       // 1200, 3600; and 500 pounds of deficit at 1020 = 5100: 20940, dearer.
                       {"1500 pounds",
                        ShipmentRequest{}.detailCount("02").line(0, "70", "001200").line(1, "100", "000300"),
                        {.tariffUsed = "TSTFRT01",
                         .effectiveDate = "01-01-2024",
                         .rateBasis = "     00001B",
                         .actualWeight = "001500",
                         .billedWeight = "001500",
                         .lines = {{"0012.75", "000153.00"}, {"0015.00", "000045.00"}},
                         .deficitWeight = "000000",
                         .deficitCharge = "000000.00",
                         .grossCharge = "000198.00",
                         .netCharge = "0198.00",
                         .appliedMinimum = 6000,
                         .discounts = kNoDiscounts}},
                   }});

  cases.push_back({"TypeOneTakesTheFactorsOfItsRateGroup",
                   std::string(kTypeOne) + RatesWithLaneRecord(3, "007 00003B", "5500 4000 3500 3000 2000"),
                   {
                       // 900 pounds, break 1: 2000 x 9000 = 1800; class 70 1800 x 8500 = 1530,
                       // 600 x 1530 = 9180; class 100 1800, 300 x 1800 = 5400; 14580. Break 2:
                       // 2000 x 8000 = 1600; class 70 1600 x 8500 = 1360, 8160; class 100 1600,
                       // 4800; 100 pounds of deficit at 1360 = 1360: 14320, cheaper. Billed 1000
                       // pounds, gross and net 143.20; 900 pounds takes the 55.00 minimum. The
                       // text: group 007 is the second rate group, then bytes 5-8.
                       {"900 pounds",
                        ShipmentRequest{}.detailCount("02").line(0, "70", "000600").line(1, "100", "000300"),
                        {.tariffUsed = "TSTFRT01",
                         .effectiveDate = "01-01-2024",
                         .rateBasis = "      20003",
                         .actualWeight = "000900",
                         .billedWeight = "001000",
                         .lines = {{"0013.60", "000081.60"}, {"0016.00", "000048.00"}},
                         .deficitRate = "0013.60",
                         .deficitWeight = "000100",
                         .deficitCharge = "000013.60",
                         .grossCharge = "000143.20",
                         .netCharge = "0143.20",
                         .appliedMinimum = 5500,
                         .discounts = kNoDiscounts}},
                       // 80 pounds of class 50, break 0: 2000 x 6500 = 1300, 80 x 1300 = 1040;
                       // below 100 pounds the 35.00 minimum applies.
                       {"80 pounds",
                        ShipmentRequest{}.line(0, "50", "000080"),
                        {.lines = {{"0013.00", "000010.40"}},
                         .grossCharge = "000010.40",
                         .netCharge = "0035.00",
                         .appliedMinimum = 3500}},
                       // A single shipment (byte 177 'Y') takes the single-shipment minimums:
                       // 40.00 below 100 pounds, 30.00 from 100 pounds (200 x 1300 = 2600).
                       {"a single shipment of 80 pounds",
                        ShipmentRequest{}.line(0, "50", "000080").at(177, "Y"),
                        {.grossCharge = "000010.40", .netCharge = "0040.00", .appliedMinimum = 4000}},
                       {"a single shipment of 200 pounds",
                        ShipmentRequest{}.line(0, "50", "000200").at(177, "Y"),
                        {.netCharge = "0030.00", .appliedMinimum = 3000}},
                   }});

  cases.push_back({"TypeOneWithARateGroupOutsideTheListHasNoRates",
                   std::string(kTypeOne) + RatesWithLaneRecord(3, "009 00003B", "5500 4000 3500 3000 2000"),
                   {
                       // Group 009 is not among the rate groups 5 and 7: no factor row, so
                       // no rate for the line's class: 401 for line 1, and no charges
                       // answered (the request's bytes stand).
                       {"class 70",
                        ShipmentRequest{}.line(0, "70", "000600"),
                        {.returnCode = "0401",
                         .lines = {{std::nullopt, "000000.00"}},
                         .netCharge = std::string(ShipmentRequest{}.text(113, 7))}},
                   }});

  cases.push_back({"TypeDTakesTheBreakFactorAndTheClassPercentage",
                   "efcrec\n  record type=D\n" + std::string(kPointFiles) + R"(
factor tariff=TSTFRT01
  section kind=1 classes="100 70 50" breaks="0 500 1000 2000"
  factor-line values="1 1 1 1"
  factor-line values="0.85 1 1 1"
  factor-line values="0.65 1 1 1"
  extra-line values="1 0.9 0.8 0.7"
)" + RatesWithLaneRecord(3, "6000 5000 4500 4000 3000"),
                   {
                       // Letter-format factors: classes 100, 70, 50 with percentages 1,
                       // 0.85, 0.65; break factors 1, 0.9, 0.8, 0.7 at 0, 500, 1000, 2000.
                       // Record 3 (add-ons 1 + 1): minimums 60.00 50.00 45.00 40.00, base
                       // 30.00. 1900 pounds, break 2: 3000 x 8000 = 2400; class 100 1500 x
                       // 2400 = 36000; class 50 2400 x 6500 = 1560, 400 x 1560 = 6240;
                       // 42240. Break 3: 3000 x 7000 = 2100; class 100 31500; class 50 2100
                       // x 6500 = 1365, 5460; 100 pounds of deficit at 1365 = 1365: 38325,
                       // cheaper. Billed 2000. No rate groups: the text's position is 1,
                       // then bytes 5-8.
                       {"1900 pounds",
                        ShipmentRequest{}.detailCount("02").line(0, "100", "001500").line(1, "50", "000400"),
                        {.tariffUsed = "TSTFRT01",
                         .effectiveDate = "01-01-2024",
                         .rateBasis = "      10003",
                         .actualWeight = "001900",
                         .billedWeight = "002000",
                         .lines = {{"0021.00", "000315.00"}, {"0013.65", "000054.60"}},
                         .deficitRate = "0013.65",
                         .deficitWeight = "000100",
                         .deficitCharge = "000013.65",
                         .grossCharge = "000383.25",
                         .netCharge = "0383.25",
                         .appliedMinimum = 6000,
                         .discounts = kNoDiscounts}},
                   }});

  // --- Rates and minimums by distance band ---

  std::string points(kPointFiles);
  points.insert(points.find("  width"), "  point low=K1A high=K1Z number=3 addon=0\n");
  points.insert(points.find("lettered"), "  pair a=3 b=2 value=2\n");
  cases.push_back({"TypeSevenRatesAndMinimumsByTheDistanceBand",
                   // A tariff that serves Canada (country C).
                   "efcrec\n  record type=7 country=C\n" + points + R"(
factor tariff=TSTFRT01
  sets numbers="1 2 3 4"
  classes codes="100 70"
  breaks weights="1000 500 0"
  class-factors values="1 0.9"
  class-factors
  class-factors values="1 0.85"
  class-factors
  break-factors values="0.85 0.95 1"
  break-factors
  break-factors values="0.8 0.9 1"
  break-factors
lettered tariff=TSTFRT01 letter=M
  raw text=")" + TierTable() +
                       R"("
rates tariff=TSTFRT01
  record head="001 00000B" entries="1 1"
  record head="001 00001B" entries="1 1"
  record head="001 00420L" entries="0 1800"
  record head="001 00900A" entries="0 2500"
)",
                   {
                       // Cell 1 = 0 x 1024 + 1: record 1 + 1 + 1 = 3, service digit 0. Its
                       // distance 0900 is band 2 (801 to 1500): the third factor set, classes
                       // 100 and 70 at 1 and 0.85, breaks 0, 500, 1000 at 1, 0.9, 0.8 (listed
                       // from the highest break down); base e(1) 25.00. The minimums are the
                       // tier amounts of band 2, column 1: entries (tier + 8) x 4 = 32, 36, 40
                       // at 0, 200, 300 pounds: 36.00, 38.00, 40.00. The rate basis is the
                       // service digit, then bytes 3-9.
                       {"150 pounds of class 70",
                        ShipmentRequest{}.line(0, "70", "000150"),
                        {.tariffUsed = "TSTFRT01",
                         .effectiveDate = "01-01-2024",
                         .rateBasis = "    000900A",
                         .actualWeight = "000150",
                         .billedWeight = "000150",
                         .lines = {{"0021.25", "000031.88"}},
                         .deficitCharge = "000000.00",
                         .grossCharge = "000031.88",
                         .netCharge = "0036.00",
                         .appliedMinimum = 3600,
                         .minimumLayout = 1,
                         .discounts = kNoDiscounts}},
                       // 320 pounds of class 100, break 0: 2500, 8000. Break 1: 2250, 7200 +
                       // 180 pounds at 2250 = 4050: dearer. 80.00 is above the minimum at 300
                       // pounds, 40.00.
                       {"320 pounds of class 100",
                        ShipmentRequest{}.line(0, "100", "000320"),
                        {.lines = {{"0025.00", "000080.00"}}, .netCharge = "0080.00", .appliedMinimum = 4000}},
                       // Within point 1 (10001 to 10050) the add-ons 1 + 1 = 2 map to 1042:
                       // the record of key 0420, service digit 1. Distance 420 is band 0: the
                       // first set, class 70 at 0.9, breaks 0 and 500 at 1 and 0.95. 150
                       // pounds: 1800 x 9000 = 1620, 150 x 1620 = 2430; break 1: 1800 x 9500 =
                       // 1710 x 9000 = 1539, 2309 + 350 pounds at 1539 = 5387: dearer. The
                       // tier amounts of band 0 are entries 0, 4, 8: 20.00 at 0 pounds.
                       {"within point 1",
                        ShipmentRequest{}.destination("10050").line(0, "70", "000150"),
                        {.rateBasis = "    100420L",
                         .lines = {{"0016.20", "000024.30"}},
                         .deficitCharge = "000000.00",
                         .grossCharge = "000024.30",
                         .netCharge = "0024.30",
                         .appliedMinimum = 2000}},
                       // From Canada (K1A, point 3, add-on 0; cell 2): record 2 + 0 + 1 = 3
                       // again, rated as the first shipment; a code beginning with a letter
                       // puts distance 900 in the minimums' band 3: entries 48, 52, 56, 44.00
                       // at 0 pounds.
                       {"from Canada",
                        ShipmentRequest{}.origin("K1A0B1").line(0, "70", "000150"),
                        {.rateBasis = "    000900A",
                         .lines = {{"0021.25", "000031.88"}},
                         .grossCharge = "000031.88",
                         .netCharge = "0044.00",
                         .appliedMinimum = 4400}},
                   }});
  return cases;
}

class NumberedTypeRatings : public testing::TariffRatings {};

TEST_P(NumberedTypeRatings, AnswerAsCalculated) { rateEachQuote(); }

INSTANTIATE_TEST_SUITE_P(NumberedTypes, NumberedTypeRatings, ::testing::ValuesIn(Cases()), testing::CaseName);

}  // namespace
}  // namespace vorn
