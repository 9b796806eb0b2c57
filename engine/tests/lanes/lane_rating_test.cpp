// Whole ratings through the exports of tariffs whose lanes carry
// adjustments (point-number pairs, ZIP slots, zone pairs, global lists) and
// of bureau tariffs: a lane from 10001 (point 1) to 90001 (point 2) on a
// type-'A' tariff, checked field by field against the hand calculation in
// each quote's comment; the cases differ in their data alone. x p is (x x p
// + 5000) / 10000, truncated; a charge is (weight x rate + 50) / 100.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "ratings/rating_fixture.h"

namespace vorn {
namespace {

using testing::ExpectedAnswer;
using testing::ShipmentRequest;
using testing::TariffCase;

// Classes 100, 70 (80 percent) and 50 (65 percent, none of its own at 500)
// at breaks 0, 500, 1000 and 2000; rate record 3 of the matrix cell.
constexpr std::string_view kTariff = R"(
points tariff=TSTFRT01
  point low=10001 high=10099 number=1 addon=1
  point low=90001 high=90099 number=2 addon=2
matrix tariff=TSTFRT01
  pair a=1 b=2 value=3
lettered tariff=TSTFRT01 letter=Z
factor tariff=TSTFRT01
  section kind=1 classes="100 70 50" breaks="0 500 1000 2000"
  factor-line values="1 1 1 1"
  factor-line values="0.8 0.8 0.8 0.8"
  factor-line values="0.65 0 0.65 0.6"
rates tariff=TSTFRT01
  record number=00000 letter=B
  record number=00001 letter=B
  record number=00002 letter=B
  record number=00003 letter=B entries="6500 2850 2420 1980 1560"
)";

// From point 1 to points 2 and 3: adjustment 7, 90 percent of the minimums,
// 95 percent of the rates at 500 pounds and $5.00 more at 1000.
constexpr std::string_view kLaneAdjustments = R"(
point-pair-lanes tariff=TSTFRT01
  lane origin=1 low=2 high=3 record=7
  lane origin=2 low=5 high=9 record=8
)";
constexpr std::string_view kAdjustmentRecords = R"(
point-adjustments tariff=TSTFRT01
  adjustment number=8 shipment-op=2 shipment-value=100
  adjustment number=7 shipment-op=1 shipment-value=9000 break-ops=0120 break-values="0 9500 500"
)";

std::string Tariff(std::string_view adjustmentFiles, char laneLetter = 'Y') {
  return "efcrec\n  record type=A lane=\"" + std::string(1, laneLetter) + "\"\n" + std::string(kTariff) +
         std::string(adjustmentFiles);
}

ShipmentRequest TwoLines() {
  return ShipmentRequest{}.detailCount("02").line(0, "100", "000600").line(1, "70", "000300");
}

// ZIP slots (lane-adjustment letter 'C'): ZIP 10001 gives code 123 in slot
// 1, ZIP 90001 code 456 in slot 2; rate records 001 00000A to 001 99999Z
// take suffix 045. The pairs 123000, 123045, 456000 and 456045 are looked
// up in .A by their packed postal codes (a tariff of 2024): 123000 takes
// 90 percent of the minimums and of the rates at 500 pounds, 456045 adds
// $5.00 at 1000; the others have no records.
constexpr std::string_view kZipSlotFiles = R"(
zip-slot-lanes tariff=TSTFRT01
  header
  zip zip=10001 slot=1 code=123
  zip zip=90001 slot=2 code=456
  range low="001 00000A" high="001 99999Z" suffix=045
lane-pair-adjustments tariff=TSTFRT01
  adjustment pair=123000 shipment-op=1 shipment-value=9000 break-ops=01 break-values="0 9000"
  adjustment pair=456045 break-ops=002 break-values="0 0 500"
)";

// Zone pairs (letters 'L' and 'A'): ZIPs 10000-10099 are zone AAA,
// 90000-90099 zone CCC; the pair AAACCC names adjustments 101, 102 and 550.
// Cell records hold a value per rate cell, cell 1 + class row x 4 + break.
constexpr std::string_view kZoneRanges = R"(
zone-pair-lanes tariff=TSTFRT01
  parameters text="* BRKS = 000* 500+ 999X"
  range low=10000 high=10099 codes=AAA
  range low=90000 high=90099 codes="BBB CCC"
  end
  parameters text="* LA_PCT = *"
  pair pair=AAACCC value=1010
  pair pair=AAACCC value=1020
  pair pair=AAACCC value=5500
  pair pair=CCCAAA value=6660
  trailer
)";
constexpr std::string_view kCellRecords = R"(
cell-adjustments tariff=TSTFRT01
  adjustment number=101 shipment-value=9000 cells="0 9500 0 0 0 9500"
  adjustment number=102 cells="0 9000"
  adjustment number=550 cells="0 0 500"
)";

// Letter 'T' on a tariff of 2024: the zone pairs' numbers name no operator
// record; ZIPs 10000-10099 to 90000-90099 name percentage record 5 through
// .Q and .J, whose record numbers 7, 10008 and 10009 give hits 7 and 9:
// the lane's exception flags "01000000" drop 8.
constexpr std::string_view kPercentTables = R"(
percent-bases tariff=TSTFRT01
  header
  zip-range low=10000 high=10099
  zip-range low=90000 high=90099
percent-matrix tariff=TSTFRT01
  header
  pair origin=10000 destination=90000 record=5
percent-exceptions tariff=TSTFRT01
  header
  exception origin-low=10000 origin-high=10099 destination-low=90000 destination-high=90099 flags="100 0"
operator-adjustments tariff=TSTFRT01
  adjustment number=5 values="7 10008 10009"
  adjustment number=7 shipment-op=* shipment-value=9000 alternative-value=9000 rate-op=* values="0 9500"
  adjustment number=8 rate-op=* values="5000 5000 5000 5000"
  adjustment number=9 rate-op=+ values="0 0 500"
)";

constexpr std::string_view kGlobalList = R"(
global-lanes tariff=TSTFRT01
  header adjustment-size=48
  index end=origin key=10001 codes=ZONEA
  index end=destination key=90001 codes="ZONEC ZONED"
  lane origin=ZONEA destination=ZONEC record=0
  lane origin=ZONEA destination=ZONED record=1
list-adjustments tariff=TSTFRT01
  adjustment number=00001 minimum-op=1 rate-op=1 minimum-value=9000 rate-values="10000 9500"
  adjustment number=00002 minimum-op=0 rate-op=2 rate-values="0 0 500"
)";

// Tariff USTFRT01 of 2024, letter 'G': the lane section names .A record 0
// (00001) only; the percentage tables of the letter-'T' lane name record 5,
// whose own entry number is 0 and whose numbers 10001 and 10003 name
// records 1 (00002) and 3; the lane's exception flags "01000000" drop the
// second (it would halve every rate).
std::string TariffNamedU(bool withPercentageBases) {
  std::string tariff = Tariff(R"(
global-lanes tariff=TSTFRT01
  header adjustment-size=48
  index end=origin key=10001 codes=ZONEA
  index end=destination key=90001 codes=ZONEC
  lane origin=ZONEA destination=ZONEC record=0
list-adjustments tariff=TSTFRT01
  adjustment number=00001 minimum-op=1 rate-op=1 minimum-value=9000 rate-values="10000 9500"
  adjustment number=00002 minimum-op=0 rate-op=2 rate-values="0 0 500"
  adjustment number=00004
  adjustment number=00003 rate-op=1 rate-values="5000 5000 5000 5000"
  adjustment number=00005
  adjustment number=00090 rate-values="10001 10003"
)" + std::string(kPercentTables.substr(0, kPercentTables.find("operator-adjustments"))),
                              'G');
  if (!withPercentageBases)
    tariff.erase(tariff.find("percent-bases"), tariff.find("percent-matrix") - tariff.find("percent-bases"));
  for (std::size_t at; (at = tariff.find("TSTFRT01")) != std::string::npos;) tariff.replace(at, 8, "USTFRT01");
  return tariff.insert(tariff.find("lane=\"G\""), "name=USTFRT01 ");
}

// TSTFRT01 of kind 1 is a bureau tariff (type 'Y', its files with suffix
// 01): its rate record of the lane (matrix value 0 plus the points' add-ons
// 1 and 2: record 3) gives 0 for the minimums, 9500 for breaks 0 to 5 and
// 0 from break 6. TSTFRT01 of kind 2 (or as base says) is the type-'A'
// tariff it overlays, with 1600 at 1000 pounds.
std::string BureauTariff(std::string_view baseType = "A", std::string_view base = "kind=2") {
  std::string files(kTariff);
  files.replace(files.find("1980"), 4, "1600");
  // The two records of the name disagree: the base's blocks say what they are.
  files.insert(files.find("matrix tariff=TSTFRT01") + 22, " cells=16");
  files.insert(files.find("rates tariff=TSTFRT01") + 21, " type=A");
  files.insert(files.find("factor tariff=TSTFRT01") + 22, " type=A");
  for (std::size_t at = files.find("tariff=TSTFRT01"); at != std::string::npos;
       at = files.find("tariff=TSTFRT01", at + 1))
    files.insert(at + 15, " suffix=00");
  return "efcrec\n  record type=Y suffix=01\n  record type=" + std::string(baseType) + " " + std::string(base) +
         " suffix=00\n" + files +
         R"(
points tariff=TSTFRT01 suffix=01
  point low=10001 high=10099 number=1 addon=1
  point low=90001 high=90099 number=2 addon=2
matrix tariff=TSTFRT01 suffix=01 cells=16
  pair a=1 b=2 value=0
rates tariff=TSTFRT01 suffix=01 type=Y
  record number=00000 letter=B
  record number=00001 letter=B
  record number=00002 letter=B
  record number=00003 letter=B entries="0 9500 0"
)";
}

// The tariff directory of the lane: every ZIP in region 36 (NY), table 1,
// whose row gives code 1 for both slots; slot 1 selects kind 1, slot 2
// kind 3.
constexpr std::string_view kTwoSlotDirectory = R"(
tds
  entry
  entry slot=2 kind=3
tda
  state
tdv
  version
tdz
  range
tdt slots=2
  row codes="1 1"
)";

// The answer of the zone-pair lanes below that combine 101 and 102 and add
// 550.
ExpectedAnswer ZoneLaneCharges() {
  return {.tariffUsed = "TSTFRT01",
          .billedWeight = "000900",
          .lines = {{"0020.69", "000124.14"}, {"0018.39", "000055.17"}},
          .deficitWeight = "000000",
          .grossCharge = "000179.31",
          .netCharge = "0179.31",
          .rateItems = {{0, 5850}, {4 + 1, 2069}, {4 + 2, 2480}, {4 + 4 + 1, 1839}, {4 + 8 + 1, 1853}}};
}

// The answer of the global lists below: 00001, then 00002.
ExpectedAnswer GlobalLaneCharges() {
  return {.billedWeight = "000900",
          .lines = {{"0022.99", "000137.94"}, {"0019.36", "000058.08"}},
          .grossCharge = "000196.02",
          .netCharge = "0196.02",
          .rateItems = {{0, 5850}, {4 + 2, 2480}, {4 + 4 + 1, 1936}}};
}

// One line of class 100 at 1000 pounds, on the bureau's lane.
ShipmentRequest BureauLine() { return ShipmentRequest{}.detailCount("01").line(0, "100", "001000"); }

std::vector<TariffCase> Cases() {
  std::vector<TariffCase> cases;

  // --- Point-number pairs (lane-adjustment letter 'Y') ---

  cases.push_back({"TheLanesAdjustmentChangesRatesAndMinimums",
                   Tariff(std::string(kLaneAdjustments) + std::string(kAdjustmentRecords)),
                   {
                       // Before the adjustment: class 100 2850 2420 1980 1560, class 70 x
                       // 8000 2280 1936 1584 1248, class 50 1853 1853 1287 936. At 500: 2420
                       // x 9500 = 2299, 1936 x 9500 = 1839, 1853 x 9500 = 1760; at 1000 +
                       // 500: 2480, 2084, 1787. Minimum 6500 x 9000 = 5850. 900 pounds is
                       // break 1: 600 x 2299 = 13794 + 300 x 1839 = 5517: 19311. Break 2:
                       // 14880 + 6252 + 100 x 2084 = 23216, not lower; break 3: 9360 + 3744
                       // + 1100 x 1248 = 26832, not lower. Billed at 900 pounds: 193.11.
                       {"900 pounds",
                        TwoLines(),
                        {.tariffUsed = "TSTFRT01",
                         .rateBasis = "     00003B",
                         .actualWeight = "000900",
                         .billedWeight = "000900",
                         .lines = {{"0022.99", "000137.94"}, {"0018.39", "000055.17"}},
                         .deficitWeight = "000000",
                         .deficitCharge = "000000.00",
                         .grossCharge = "000193.11",
                         .netCharge = "0193.11",
                         .rateItems = {{0, 5850},
                                       {4 + 0, 2850},
                                       {4 + 1, 2299},
                                       {4 + 4 + 1, 1839},
                                       {4 + 8 + 1, 1760},
                                       {4 + 8 + 2, 1787},
                                       {4 + 4 + 3, 1248}},
                         .minimumCharges = {{0, 5850}}}},
                   }});

  cases.push_back({"ALaneTheFileDoesNotListRatesUnadjusted",
                   Tariff(R"(
point-pair-lanes tariff=TSTFRT01
  lane origin=1 low=3 high=9 record=7
)" + std::string(kAdjustmentRecords)),
                   {
                       // Point 1 to point 2 is not listed: the tariff's own rates, as
                       // without lane adjustments: billed at 1000 pounds with a deficit,
                       // 182.16.
                       {"900 pounds",
                        TwoLines(),
                        {.billedWeight = "001000", .netCharge = "0182.16", .rateItems = {{0, 6500}, {4 + 1, 2420}}}},
                   }});

  cases.push_back(
      {"AMissingLaneFileIsCode230", Tariff(kAdjustmentRecords), {{"900 pounds", TwoLines(), {.returnCode = "0230"}}}});
  cases.push_back({"AMissingAdjustmentFileIsCode231",
                   Tariff(kLaneAdjustments),
                   {{"900 pounds", TwoLines(), {.returnCode = "0231"}}}});

  // --- ZIP slots (letter 'C') ---

  cases.push_back({"ZipSlotPercentagesCarryTwoDecimalsUntilTheEnd",
                   Tariff(kZipSlotFiles, 'C'),
                   {
                       // At 500: 2420 x 90% = 2178.00, 1936 = 1742.40, 1853 = 1667.70,
                       // rounded at the end: 2178, 1742, 1668. At 1000: 2480, 2084, 1787.
                       // Minimum 5850. 900 pounds at break 1: 600 x 2178 = 13068 + 300 x
                       // 1742 = 5226: 18294. Break 2: 14880 + 6252 + 2084 = 23216, not
                       // lower; break 3 26832.
                       {"900 pounds",
                        TwoLines(),
                        {.billedWeight = "000900",
                         .lines = {{"0021.78", "000130.68"}, {"0017.42", "000052.26"}},
                         .grossCharge = "000182.94",
                         .netCharge = "0182.94",
                         .rateItems = {{0, 5850},
                                       {4 + 0, 2850},
                                       {4 + 8 + 1, 1668},
                                       {4 + 2, 2480},
                                       {4 + 4 + 2, 2084},
                                       {4 + 8 + 2, 1787},
                                       {4 + 3, 1560}}}},
                   }});

  // --- Zone pairs (letters 'L', 'A', 'U', 'T') ---

  // BRKS: 000-499 percentages, 500-998 amounts; LA_PCT '*' multiplies the
  // percentages of a range before they apply. Class 100 at 500: 9500 x 9000
  // = 8550, 2420 x 8550 = 2069; class 70 at 500: 1936 x 9500 = 1839; class
  // 100 at 1000: 1980 + 500 = 2480. Minimum 6500 x 9000 = 5850. 900 pounds
  // at break 1: 600 x 2069 = 12414 + 300 x 1839 = 5517: 17931. Break 2: 600
  // x 2480 = 14880 + 300 x 1584 = 4752 + 100 x 1584: 21216, not lower; break
  // 3: 26832. Billed at 900 pounds: 179.31.
  cases.push_back({"LetterLCombinesThePercentagesOfItsRangeThenAddsTheAmounts",
                   Tariff(std::string(kZoneRanges) + std::string(kCellRecords), 'L'),
                   {{"900 pounds", TwoLines(), ZoneLaneCharges()}}});

  // No parameter lines and no LA_PCT: 000-499 percentages and 500-998
  // amounts, each record applied as it is read. Class 100 at 500: 2420 x
  // 9500 = 2299, then x 9000 = 2069; class 70 at 500: 1839; class 100 at
  // 1000: 2480; minimum 5850. The same charges as with letter 'L': 179.31.
  std::string lanes(kZoneRanges);
  for (const char* line : {"  parameters text=\"* BRKS = 000* 500+ 999X\"\n", "  parameters text=\"* LA_PCT = *\"\n"})
    lanes.erase(lanes.find(line), std::string_view(line).size());
  cases.push_back({"LetterAWithoutParametersTakesTheDefaultRangesOneRecordAtATime",
                   Tariff(lanes + std::string(kCellRecords), 'A'),
                   {{"900 pounds",
                     TwoLines(),
                     {.lines = {{"0020.69", std::nullopt}, {"0018.39", std::nullopt}},
                      .netCharge = "0179.31",
                      .rateItems = {{0, 5850}, {4 + 2, 2480}}}}}});

  // Range lanes of mode 0 with the same parameters and cell records as the
  // letter-'L' lane: 102 and 550 from 10000-10099 to 90000-90099, 101 from
  // a record of 90000-90099 to 10000-10099 that holds both ways. Sorted:
  // 101, 102, 550, the charges of the letter-'L' lane: 179.31.
  cases.push_back({"LetterUFindsTheLaneByRangesOneRecordHoldingItReversed",
                   Tariff(R"(
range-lanes tariff=TSTFRT01
  header mode=0 sorted=Y
  parameters text="* BRKS = 000* 500+ 999X"
  parameters text="* LA_PCT = *"
  lane origin-low=10000 origin-high=10099 destination-low=90000 destination-high=90099 field=102
  lane origin-low=10000 origin-high=10099 destination-low=90000 destination-high=90099 field=550
  lane both=Y origin-low=90000 origin-high=90099 destination-low=10000 destination-high=10099 field=101
)" + std::string(kCellRecords),
                          'U'),
                   {{"900 pounds", TwoLines(), ZoneLaneCharges()}}});

  cases.push_back(
      {"LetterTTakesTheLanesPercentagesUnderItsExceptionFlags",
       Tariff(std::string(kZoneRanges) + std::string(kPercentTables), 'T'),
       {
           // Record 7: minimums of kind '1' x 9000 (its alternative value) =
           // 5850, rates at 500 x 9500: 2299, 1839, 1760; record 9: rates at
           // 1000 + 500: 2480, 2084, 1787 (record 8 would halve every rate). 900
           // pounds at break 1: 600 x 2299 = 13794 + 300 x 1839 = 5517: 19311;
           // break 2: 14880 + 6252 + 100 x 2084: 23216, not lower; break 3:
           // 26832. Billed at 900: 193.11.
           {"900 pounds",
            TwoLines(),
            {.billedWeight = "000900",
             .lines = {{"0022.99", "000137.94"}, {"0018.39", "000055.17"}},
             .grossCharge = "000193.11",
             .netCharge = "0193.11",
             .rateItems = {{0, 5850}, {4 + 0, 2850}, {4 + 8 + 1, 1760}, {4 + 8 + 2, 1787}, {4 + 4 + 3, 1248}}}},
       }});

  // Record 9 also sets the floor, 25000 cents: the net of 193.11 is raised
  // to 250.00; the lines and the minimum stay as they were.
  std::string floored(kPercentTables);
  floored.replace(floored.find("number=9 rate-op=+"), 18,
                  "number=9 shipment-op=F shipment-value=25000 alternative-value=25000 rate-op=+");
  cases.push_back({"AFloorOperatorRaisesTheNetChargeToItsCents",
                   Tariff(std::string(kZoneRanges) + floored, 'T'),
                   {{"900 pounds",
                     TwoLines(),
                     {.lines = {{std::nullopt, "000137.94"}},
                      .grossCharge = "000193.11",
                      .netCharge = "0250.00",
                      .rateItems = {{0, 5850}}}}}});

  std::string withoutBases(kPercentTables);
  withoutBases.erase(0, withoutBases.find("percent-matrix"));
  cases.push_back({"LetterTWithoutItsPercentageBasesIs0273",
                   Tariff(std::string(kZoneRanges) + withoutBases, 'T'),
                   {{"900 pounds", TwoLines(), {.returnCode = "0273"}}}});

  // Type 'G' (entries from 4, class percentages) with BRKS 000-499
  // percentages and BRK2 500-998 percentages. The fetch leaves the
  // percentages to the core: class 100 and class 70 2850 2420 1980 1560,
  // class 50 2850 2850 1980 1560. The first set applies 101: minimums 4000
  // 5500 3000 2500 x 9000 = 3600 4950 2700 2250, class 100 at 500 2420 x
  // 9500 = 2299; then the percentages: class 70 2280 1936 1584 1248, class
  // 50 1853 1853 1287 936. The second set applies 550: class 100 at 1000
  // 1980 x 9000 = 1782. 900 pounds at break 1: 600 x 2299 = 13794 + 300 x
  // 1936 = 5808: 19602; break 2: 600 x 1782 = 10692 + 300 x 1584 = 4752 +
  // 100 x 1584 = 1584: 17028, lower; break 3: 26832. Billed at 1000 pounds:
  // 170.28, above the minimum of 900 pounds, 49.50.
  std::string typeG(kTariff);
  typeG.replace(typeG.find("6500 2850"), 9, "5500 3000 4000 2500 2850");
  typeG.replace(typeG.find("value=3"), 7, "value=0");  // the table method's cell
  cases.push_back(
      {"ASecondSetOnAPercentageTypeAdjustsBeforeThePercentagesAndOnceMore",
       "efcrec\n  record type=G lane=L\n" + typeG + R"(
zone-pair-lanes tariff=TSTFRT01
  parameters text="* BRKS = 000* 500X"
  parameters text="* BRK2 = 500* 999X"
  range low=10000 high=10099 codes=AAA
  range low=90000 high=90099 codes=CCC
  end
  pair pair=AAACCC value=1010
  pair pair=AAACCC value=5500
cell-adjustments tariff=TSTFRT01
  adjustment number=101 shipment-value=9000 cells="0 9500"
  adjustment number=550 cells="0 0 9000"
)",
       {{"900 pounds",
         TwoLines(),
         {.billedWeight = "001000",
          .lines = {{"0017.82", "000106.92"}, {"0015.84", "000047.52"}},
          .deficitWeight = "000100",
          .deficitCharge = "000015.84",
          .netCharge = "0170.28",
          .rateItems = {{4 + 1, 2299}, {4 + 2, 1782}, {4 + 4 + 1, 1936}, {4 + 8 + 1, 1853}, {4 + 8 + 3, 936}},
          .minimumCharges = {{0, 3600}, {1, 4950}, {3, 2250}}}}}});

  // --- Global lists (letter 'G') ---

  // ZIP 10001 is zone ZONEA by the origin index, 90001 zones ZONEC and
  // ZONED by the destination index; the pairs name .A records 0 (00001) and
  // 1 (00002). Values at 4 decimals. Minimums (00001, '1'): 6500 x 9000 =
  // 5850. Rates by table position, class 100 first: 00001 ('1') 10000 and
  // 9500: 2850, 2420 x 9500 = 2299; 00002 ('2') adds 500 at position 2:
  // 1980 + 500 = 2480. Class 70 stays 2280 1936 1584 1248. 900 pounds at
  // break 1: 600 x 2299 = 13794 + 300 x 1936 = 5808: 19602; break 2: 14880
  // + 4752 + 100 x 1584 = 1584: 21216, not lower; break 3: 26832. Billed at
  // 900 pounds: 196.02.
  cases.push_back({"LetterGAppliesTheGlobalListToMinimumsThenRates",
                   Tariff(kGlobalList, 'G'),
                   {{"900 pounds", TwoLines(), GlobalLaneCharges()}}});

  // The list is 00001, then 00002: the charges of the letter-'G' lane
  // above, 196.02 (class 100 at 500 2299, at 1000 2480; minimum 5850).
  ExpectedAnswer namedU = GlobalLaneCharges();
  namedU.tariffUsed = "USTFRT01";
  cases.push_back({"LetterGOnATariffNameBeginningUAddsTheLanesPercentageEntries",
                   TariffNamedU(true),
                   {{"900 pounds", TwoLines().tariff("USTFRT01"), namedU}}});
  cases.push_back({"LetterGOnATariffNameBeginningUWithoutItsPercentageBasesIs0273",
                   TariffNamedU(false),
                   {{"900 pounds", TwoLines().tariff("USTFRT01"), {.returnCode = "0273"}}}});

  // --- No lane list, or one that is none ---

  // A blank letter, like any letter but L, Y, C, T, U, A and G, names no
  // lane adjustments: a lane list that is none is not read, and the
  // tariff's own rates hold (182.16, as unadjusted).
  cases.push_back({"AnotherLetterOpensNoLaneFiles",
                   Tariff("lettered tariff=TSTFRT01 letter=L\n  raw text=\"no list\"\n", ' '),
                   {{"900 pounds", TwoLines(), {.netCharge = "0182.16"}}}});
  cases.push_back(
      {"AListThatIsNoLaneListIs0232",
       Tariff("lettered tariff=TSTFRT01 letter=L\n  raw text=\"1000010099AAA\\n\"\n" + std::string(kCellRecords), 'L'),
       {{"900 pounds", TwoLines(), {.returnCode = "0232"}}}});

  // --- Bureau tariffs (type 'Y') ---

  cases.push_back({"TheBureausPercentagesRateItsBaseTariff",
                   BureauTariff(),
                   {
                       // One line of class 100 at 1000 pounds, break 2: 1600 x 9500 =
                       // 1520, 1000 x 1520 = 152.00. Break 3: 1560 x 9500 = 1482 at 2000
                       // pounds, 296.40, not lower. The minimum stays 6500 (its percentage
                       // is 0).
                       {"1000 pounds",
                        BureauLine(),
                        {.tariffUsed = "TSTFRT01",
                         .rateBasis = "     00003B",
                         .billedWeight = "001000",
                         .lines = {{"0015.20", "000152.00"}},
                         .deficitWeight = "000000",
                         .netCharge = "0152.00",
                         .rateItems = {{0, 6500}, {4 + 2, 1520}}}},
                       // A lane the bureau's points do not hold: its code.
                       {"to 80001", BureauLine().destination("80001"), {.returnCode = "0217"}},
                   }});

  cases.push_back({"WithoutATariffOfKindTwoTheTariffDirectoryChoosesTheTariffRated",
                   BureauTariff("A", "kind=3 date=2024-03-01") + std::string(kTwoSlotDirectory),
                   {
                       // The second set-up finds no TSTFRT01 of kind 2 and goes on to the
                       // tariff directory: its two slots give kinds 1 (the bureau) and 3,
                       // both named TSTFRT01 with the same suffix, so the newer is taken:
                       // kind 3 of 2024-03-01, the type-'A' tariff above, rated with the
                       // bureau's percentages as there: 152.00.
                       {"1000 pounds",
                        BureauLine(),
                        {.tariffUsed = "TSTFRT01",
                         .effectiveDate = "03-01-2024",
                         .lines = {{"0015.20", std::nullopt}},
                         .netCharge = "0152.00",
                         .rateItems = {{4 + 2, 1520}}}},
                       // On a Mexican lane the second set-up does not go on: the named
                       // bureau without a tariff of kind 2 is out of scope.
                       {"to 90001M", BureauLine().destination("90001M"), {.returnCode = "0121"}},
                   },
                   true});

  // The tariff a bureau overlays being a bureau too has no method.
  cases.push_back(
      {"ABureauOverABureauIs0202", BureauTariff("Y"), {{"1000 pounds", BureauLine(), {.returnCode = "0202"}}}});
  return cases;
}

class LaneRatings : public testing::TariffRatings {};

TEST_P(LaneRatings, AnswerAsCalculated) { rateEachQuote(); }

INSTANTIATE_TEST_SUITE_P(LaneAdjustments, LaneRatings, ::testing::ValuesIn(Cases()), testing::CaseName);

// A tariff file far larger than its format holds, all of it a hole: the
// file's read error, answered without reading it (a read would take
// seconds and gigabytes, or fail for want of memory).
TEST(OversizedTariffFiles, AreTheirFilesReadErrors) {
  // The letter-'T' lane reads its factor file, its lane list and its three
  // percentage tables whole; the letter-'G' lane its base keys.
  const std::string percentages = Tariff(std::string(kZoneRanges) + std::string(kPercentTables), 'T');
  const std::string baseKeys =
      Tariff(std::string(kGlobalList) + "lettered tariff=TSTFRT01 letter=V\nlettered tariff=TSTFRT01 letter=U\n", 'G');
  constexpr std::uintmax_t kThreeGigabytes = 3ull << 30;
  const struct {
    const std::string& tariff;
    const char* file;  // the name's beginning: TSTFRT01.<letter>
    std::uintmax_t size;
    const char* code;
  } cases[] = {
      {percentages, "TSTFRT01.F", 200ull << 30, "0210"},    {percentages, "TSTFRT01.F", 64ull << 20 | 1, "0210"},
      {percentages, "TSTFRT01.L", kThreeGigabytes, "0232"}, {percentages, "TSTFRT01.Q", kThreeGigabytes, "0276"},
      {percentages, "TSTFRT01.J", kThreeGigabytes, "0276"}, {percentages, "TSTFRT01.X", kThreeGigabytes, "0276"},
      {baseKeys, "TSTFRT01.V", kThreeGigabytes, "0278"},    {baseKeys, "TSTFRT01.U", kThreeGigabytes, "0279"},
  };
  for (const auto& c : cases) {
    testing::DataDirectory data(c.tariff + "\ntds\n  entry\ntda\n  state\n");
    std::filesystem::path file;
    for (const auto& entry : std::filesystem::directory_iterator(data.path()))
      if (entry.path().filename().string().starts_with(c.file)) file = entry.path();
    ASSERT_FALSE(file.empty()) << c.file;
    data.writeSparse(file.filename().string(), c.size);
    SCOPED_TRACE(file.filename().string() + " of " + std::to_string(c.size) + " bytes");
    testing::EngineLibrary engine;
    const VornHandle handle = engine->InitializeVornEx(data.withSeparator().c_str());
    ASSERT_NE(handle, nullptr);
    ShipmentRequest request = TwoLines();
    engine->RateShipment2Ex(handle, request.data(), nullptr);
    EXPECT_EQ(request.text(3, 4), c.code);
    engine->EndVornEx(handle);
  }
}

}  // namespace
}  // namespace vorn
