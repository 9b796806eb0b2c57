// Test support: whole ratings through the exports. A data set holding one
// tariff (with the tables every engine needs) is built into a temporary
// directory, a private copy of the engine is initialised on it, and each
// request is rated in place by Vorn_RateShipment2Ex; the answer's fields are
// read back by name.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/data_directory.h"
#include "support/engine_library.h"
#include "support/shipment_request.h"

namespace vorn::testing {

// The answer of one rating, field by field.
class RatedShipment {
 public:
  explicit RatedShipment(std::string record) : record_(std::move(record)) {}

  std::string returnCode() const { return field(3, 4); }
  std::string tariffUsed() const { return field(82, 8); }
  std::string rateBasis() const { return field(90, 11); }
  std::string actualWeight() const { return field(101, 6); }
  std::string billedWeight() const { return field(107, 6); }
  std::string netCharge() const { return field(113, 7); }
  std::string deficitRate() const { return field(120, 7); }
  std::string deficitWeight() const { return field(127, 6); }
  std::string deficitCharge() const { return field(133, 9); }
  std::string grossCharge() const { return field(142, 9); }
  std::string effectiveDate() const { return field(151, 10); }
  std::string pointLetters() const { return field(196, 2); }
  std::string breakDiscount() const { return field(220, 9); }
  std::string percentDiscount() const { return field(229, 7); }
  std::string discountPercent() const { return field(241, 5); }
  // Line n (from 0): rate per hundredweight and charge.
  std::string lineRate(std::size_t n) const { return field(265 + 30 * n + 11, 7); }
  std::string lineCharge(std::size_t n) const { return field(265 + 30 * n + 18, 9); }
  // The applied minimum charge: item 0 of the rate table, in cents.
  std::int32_t appliedMinimum() const { return integer(976); }
  std::int16_t minimumLayout() const { return static_cast<std::int16_t>(integer(2152) & 0xFFFF); }

  std::string field(std::size_t offset, std::size_t width) const { return record_.substr(offset, width); }
  std::int32_t integer(std::size_t offset) const {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(record_[offset + static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(v);
  }

 private:
  std::string record_;
};

// Items of the answer's binary areas: item i of the class-by-break rate
// table (its item 0 the applied minimum); kind and charge of item i of the
// minimum-charge list.
inline std::int32_t RateItem(const RatedShipment& a, std::size_t i) { return a.integer(976 + 4 * i); }
inline char MinimumKind(const RatedShipment& a, std::size_t i) { return a.field(1880 + i, 1)[0]; }
inline std::int32_t MinimumCharge(const RatedShipment& a, std::size_t i) { return a.integer(2032 + 4 * i); }

// One line of an answer: its rate per hundredweight and its charge (either
// left out is not checked).
struct LineAnswer {
  std::optional<std::string> rate = {}, charge = {};
};

// The three discount fields: the amount taken at the break, the amount taken
// off the net, and the percentage shown.
struct DiscountAnswer {
  std::string breakAmount, percentAmount, percent;
};
inline const DiscountAnswer kNoDiscounts{"     0.00", "   0.00", "00.00"};

// The answer a rating should give, field by field; a field left out is not
// checked. Fields are in the order a hand calculation arrives at them.
struct ExpectedAnswer {
  std::string returnCode = "    ";
  std::optional<std::string> tariffUsed = {}, effectiveDate = {}, rateBasis = {}, actualWeight = {}, billedWeight = {};
  std::vector<LineAnswer> lines = {};  // from line 0
  std::optional<std::string> deficitRate = {}, deficitWeight = {}, deficitCharge = {}, grossCharge = {}, netCharge = {};
  std::optional<std::int32_t> appliedMinimum = {};
  std::optional<std::int16_t> minimumLayout = {};
  std::optional<std::string> pointLetters = {};
  std::optional<DiscountAnswer> discounts = {};
  std::vector<std::pair<std::size_t, std::int32_t>> rateItems = {};       // {i, RateItem(i)}
  std::vector<std::pair<std::size_t, std::int32_t>> minimumCharges = {};  // {i, MinimumCharge(i)}
  std::vector<std::pair<std::size_t, std::string>> fields = {};           // {offset, the bytes there}
};

inline void ExpectAnswer(const RatedShipment& a, const ExpectedAnswer& e) {
  const auto expect = [](const std::optional<std::string>& wanted, const std::string& got, const char* field) {
    if (wanted) {
      EXPECT_EQ(got, *wanted) << field;
    }
  };
  EXPECT_EQ(a.returnCode(), e.returnCode);
  expect(e.tariffUsed, a.tariffUsed(), "tariff used");
  expect(e.effectiveDate, a.effectiveDate(), "effective date");
  expect(e.rateBasis, a.rateBasis(), "rate basis");
  expect(e.actualWeight, a.actualWeight(), "actual weight");
  expect(e.billedWeight, a.billedWeight(), "billed weight");
  for (std::size_t n = 0; n < e.lines.size(); ++n) {
    expect(e.lines[n].rate, a.lineRate(n), "line rate");
    expect(e.lines[n].charge, a.lineCharge(n), "line charge");
  }
  expect(e.deficitRate, a.deficitRate(), "deficit rate");
  expect(e.deficitWeight, a.deficitWeight(), "deficit weight");
  expect(e.deficitCharge, a.deficitCharge(), "deficit charge");
  expect(e.grossCharge, a.grossCharge(), "gross charge");
  expect(e.netCharge, a.netCharge(), "net charge");
  if (e.appliedMinimum) {
    EXPECT_EQ(a.appliedMinimum(), *e.appliedMinimum) << "applied minimum";
  }
  if (e.minimumLayout) {
    EXPECT_EQ(a.minimumLayout(), *e.minimumLayout) << "minimum layout";
  }
  expect(e.pointLetters, a.pointLetters(), "point letters");
  if (e.discounts) {
    EXPECT_EQ(a.breakDiscount(), e.discounts->breakAmount) << "break discount";
    EXPECT_EQ(a.percentDiscount(), e.discounts->percentAmount) << "percent discount";
    EXPECT_EQ(a.discountPercent(), e.discounts->percent) << "discount percentage";
  }
  for (const auto& [i, value] : e.rateItems) EXPECT_EQ(RateItem(a, i), value) << "rate item " << i;
  for (const auto& [i, value] : e.minimumCharges) EXPECT_EQ(MinimumCharge(a, i), value) << "minimum charge " << i;
  for (const auto& [offset, text] : e.fields) EXPECT_EQ(a.field(offset, text.size()), text) << "byte " << offset;
}

// A request and the answer it should get.
struct Quote {
  std::string what;
  ShipmentRequest request;
  ExpectedAnswer answer;
};

// A data set and the quotes rated on it, one after the other by one engine.
struct TariffCase {
  std::string name;  // a test name
  std::string tariff;
  std::vector<Quote> quotes;
  bool ownDirectory = false;  // the data set holds its tariff directory (else the smallest is added)
};
inline void PrintTo(const TariffCase& c, std::ostream* out) { *out << c.name; }

class RatingThroughExports : public ::testing::Test {
 protected:
  // Builds the tariff's files with the selection and state tables and
  // initialises the engine on them.
  void start(std::string_view tariffFiles) { startOn(std::string(tariffFiles) + "\ntds\n  entry\ntda\n  state\n"); }
  // The same with a description that holds its own tariff directory.
  void startOn(std::string_view description) {
    data_.build(description);
    handle_ = engine_->InitializeVornEx(data_.withSeparator().c_str());
    ASSERT_NE(handle_, nullptr);
  }
  RatedShipment rate(ShipmentRequest request) {
    engine_->RateShipment2Ex(handle_, request.data(), nullptr);
    return RatedShipment(request.bytes());
  }
  void TearDown() override {
    if (handle_ != nullptr) engine_->EndVornEx(handle_);
  }

  EngineLibrary engine_;
  DataDirectory data_{""};
  VornHandle handle_ = nullptr;
};

// Ratings of a TariffCase: its quotes rated in turn by one engine, each
// answered as calculated; then each once more, answered byte for byte as the
// first time (nothing one rating leaves behind changes another).
class TariffRatings : public RatingThroughExports, public ::testing::WithParamInterface<TariffCase> {
 protected:
  void rateEachQuote() {
    if (GetParam().ownDirectory)
      startOn(GetParam().tariff);
    else
      start(GetParam().tariff);
    std::vector<std::string> answers;
    for (const Quote& q : GetParam().quotes) {
      SCOPED_TRACE(q.what);
      const RatedShipment a = rate(q.request);
      ExpectAnswer(a, q.answer);
      answers.push_back(a.field(0, 2160));
    }
    for (std::size_t i = 0; i < answers.size(); ++i)
      EXPECT_EQ(rate(GetParam().quotes[i].request).field(0, 2160), answers[i]) << GetParam().quotes[i].what;
  }
};

inline std::string CaseName(const ::testing::TestParamInfo<TariffCase>& info) { return info.param.name; }

}  // namespace vorn::testing
