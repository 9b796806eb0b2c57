// The fields of the RatingContext that the program's shell and screen read
// and write, by what they mean to the screen. Every field is Ratekit32's
// (ratekit/rating_context.h, where each offset is defined and checked);
// these are its names here.
#pragma once

#include <cstdint>
#include <memory>

#include "ratekit/rating_context.h"

namespace qiv {

using ratekit::RatingContextView;
using FieldSpan = platform::FieldSpan;

namespace fields {
namespace rc = ratekit::context;
namespace set = ratekit::tariff_settings;
namespace def = ratekit::rating_defaults;
namespace profile = ratekit::profile_record;

inline constexpr FieldSpan kLastErrorCode = rc::kLastErrorCode;
inline constexpr FieldSpan kDspFile = rc::kDspFile;
inline constexpr FieldSpan kStartupDirectory = rc::kStartupDirectory;
inline constexpr FieldSpan kDataDirectory = rc::kDataDirectory;
inline constexpr FieldSpan kTariffBaseName = rc::kTariffBaseName;
inline constexpr FieldSpan kLevelCount = rc::kLevelCount;
inline constexpr FieldSpan kLevelTable = rc::kLevelTable;
inline constexpr FieldSpan kEngineInUse = rc::kEngineInUse;
inline constexpr FieldSpan kServiceGuideInUse = rc::kServiceGuideInUse;
inline constexpr FieldSpan kEngineModule = rc::kEngineModule;
inline constexpr FieldSpan kRatekitModule = rc::kRatekitModule;
inline constexpr FieldSpan kServiceGuideModule = rc::kServiceGuideModule;
inline constexpr FieldSpan kShipmentDate = rc::kShipmentDate;
inline constexpr FieldSpan kShipmentId = rc::kShipmentId;
inline constexpr FieldSpan kEffectiveTableCopy = rc::kEffectiveTableCopy;
inline constexpr FieldSpan kEffectiveCount = rc::kEffectiveEntriesKept;
inline constexpr FieldSpan kBureauCount = rc::kEffectiveEntriesSkipped;
inline constexpr FieldSpan kZipStateTableFirst = rc::ZipStateEntry(0);  // cleared before the engine starts
inline constexpr FieldSpan kPriceSheetProgram = rc::kPriceSheetProgram;
inline constexpr FieldSpan kLanguageState = rc::kLanguageState;
inline constexpr FieldSpan kLanguageKeys = rc::kLanguageKeys;
inline constexpr FieldSpan kLanguageEnglish = rc::kLanguageEnglish;
inline constexpr FieldSpan kLanguageSpanish = rc::kLanguageSpanish;
inline constexpr FieldSpan kMexicoOption = rc::kMexicoFilesLoaded;  // int: the .MEF and .MET files read
inline constexpr FieldSpan kFakAllowed = rc::kFakAllowed;
inline constexpr FieldSpan kDiscountsWithdrawn = rc::kDiscountsWithdrawn;
inline constexpr FieldSpan kNoDiscountLane = rc::kNoDiscountLane;
inline constexpr FieldSpan kAccessorialTotalText = ratekit::rating_totals::kAccessorialTotalText;
inline constexpr FieldSpan kFloorText = ratekit::rating_totals::kFloorText;
inline constexpr FieldSpan kRateBaseNumber = rc::kRateBaseNumber;

// .SET bytes (TariffSettingsImage); flags are 'Y' or 'N'.
inline constexpr FieldSpan kZipMode = set::kZipMode;  // '3', '5' or '6'
inline constexpr FieldSpan kTariffDisplayOption = set::kTariffDisplay;
inline constexpr FieldSpan kPriceSheetOption = set::kPriceSheet;  // 'Y' or 'P': a price-sheet program
inline constexpr FieldSpan kEnglishHelpFile = set::kEnglishHelpFile;
inline constexpr FieldSpan kRulesOption = set::kRulesDocument;  // 'N' none, 'P' a document
inline constexpr FieldSpan kBillOfLadingPresent = set::kBillOfLadingPresent;
inline constexpr FieldSpan kAccessorialFile = set::kLoadAccessorials;
inline constexpr FieldSpan kDivisionOfRevenueOption = set::kDivisionOfRevenue;
inline constexpr FieldSpan kCanadianCodesFlag = set::kNoPostalCodes;
inline constexpr FieldSpan kUsCityLookupOption = set::kUsCityLookup;
inline constexpr FieldSpan kCanadianCityLookupOption = set::kCanadianCityLookup;
inline constexpr FieldSpan kConversionCalculatorOption = set::kDensityCalculator;
inline constexpr FieldSpan kMexicanCityLookupOption = set::kMexicanCityLookup;
inline constexpr FieldSpan kIconFileRoom = set::kIconFileAsRead;  // at most 19 characters
inline constexpr FieldSpan kCityChoiceAllowed = set::kCityChoiceAllowed;
inline constexpr FieldSpan kServiceDaysShown = set::kServiceDaysMenu;
inline constexpr FieldSpan kTerminalsShown = set::kTerminalsMenu;
inline constexpr FieldSpan kTerminalInformationOption = set::kTerminalInformationMenu;

// .DEF bytes (RatingDefaultsImage); switches are 16-bit shorts.
inline constexpr FieldSpan kShipmentIdPrompt = def::kShipmentIdPrompt;
inline constexpr FieldSpan kAccessorialPrompt = def::kAccessorialPrompt;
inline constexpr FieldSpan kDiscountPrompt = def::kDiscountPrompt;
inline constexpr FieldSpan kFloorPrompt = def::kFloorPrompt;
inline constexpr FieldSpan kDiscountsInUse = def::kDiscountsInUse;
inline constexpr FieldSpan kDiscountKindLetter = def::kClassBandLetter;
inline constexpr FieldSpan kMcDiscountPrompt = def::kMcDiscountPrompt;
inline constexpr FieldSpan kMcFloorPrompt = def::kZipPairDiscounts;
inline constexpr FieldSpan kNoticeSuppressed = def::kNoticeSuppressed;  // the notice's "do not show again"
inline constexpr FieldSpan kCurrentProfileIndex = def::kCurrentProfileIndex;
inline constexpr FieldSpan kCityChoiceOption = def::kCityChoiceOption;  // int
inline constexpr FieldSpan kBasePointDisplay = def::kBasePointDisplay;

// .MEF and .MET bytes.
inline constexpr FieldSpan kWeightsInKilograms = ratekit::mexico_defaults::kWeightsInKilograms;
inline constexpr FieldSpan kSpanishAtStart = ratekit::mexico_defaults::kSpanishAtStart;
inline constexpr FieldSpan kShipmentDetailOption = ratekit::mexico_settings::kShipmentDetailFlag;
inline constexpr FieldSpan kSpanishHelpFile = ratekit::mexico_settings::kSpanishHelpFile;

// The current profile's surcharge prompt (a short).
inline constexpr FieldSpan kProfileSurchargePrompt = profile::Current(profile::kPromptedSurchargeInUse);

// The shipment lines' constant class (a .DEF setting a profile may set).
inline constexpr FieldSpan kConstantClass = def::kConstantClass;             // 5 characters
inline constexpr FieldSpan kConstantClassInUse = def::kConstantClassInUse;   // short
inline constexpr FieldSpan kConstantClassLabel = def::kSecondConstantClass;  // shown in its place
// The constant origin and destination (profile or settings).
inline constexpr FieldSpan kConstantOriginZip = def::kConstantOriginZip;
inline constexpr FieldSpan kOriginCodeList = def::kOriginCodeList;
inline constexpr FieldSpan kConstantOriginInUse = def::kConstantOriginZipInUse;
inline constexpr FieldSpan kConstantDestinationZip = def::kConstantDestinationZip;
inline constexpr FieldSpan kConstantDestinationInUse = def::kConstantDestinationZipInUse;
// The route: the data-set kind of the lane, the P.O.-box flags (the last
// lookup's, the origin's, the destination's: '*' a P.O. box or unassigned
// ZIP), a city chosen in a lookup and waiting to be shown.
inline constexpr FieldSpan kDataSetKind = rc::kDataSetKind;
inline constexpr FieldSpan kLookupPoBoxFlag = rc::kLookupPoBoxFlag;
inline constexpr FieldSpan kOriginPoBoxFlag = rc::kOriginPoBoxFlag;
inline constexpr FieldSpan kDestinationPoBoxFlag = rc::kDestinationPoBoxFlag;
inline constexpr FieldSpan kPendingCityFlag = rc::kPendingCityFlag;
inline constexpr FieldSpan kPendingCityText = rc::kPendingCityText;
inline constexpr FieldSpan kOriginBaseLabel = rc::kOriginBasePointRecord;            // 9
inline constexpr FieldSpan kDestinationBaseLabel = rc::kDestinationBasePointRecord;  // 9
// The service guide's short name of each end's terminal.
inline constexpr FieldSpan kOriginTerminalName =
    ratekit::terminal_details::Of(0, ratekit::terminal_details::kShortName);
inline constexpr FieldSpan kDestinationTerminalName =
    ratekit::terminal_details::Of(1, ratekit::terminal_details::kShortName);
// The screen's service labels: 24 characters and a NUL each.
inline constexpr FieldSpan kOriginServiceLabel = rc::kOriginServiceLabel;
inline constexpr FieldSpan kDestinationServiceLabel = rc::kDestinationServiceLabel;
inline constexpr FieldSpan kSingleShipmentLetter = rc::kMethodFlagLetter;
inline constexpr FieldSpan kSingleShipmentSpare = rc::kAfterMethodFlagLetter;
// The tariff chosen: the bureau switch, a second switch the choice clears,
// the title of the rate base shown.
inline constexpr FieldSpan kBureauTariffChosen = rc::kBureauTariffChosen;
inline constexpr FieldSpan kTariffChoiceSwitch = rc::kTariffChoiceSwitch;
inline constexpr FieldSpan kRateBaseTitle = rc::kRateBaseTitle;
inline constexpr FieldSpan kCoastalFee = rc::kCoastalFee;  // int, cents
// The result display's minimum and floor amounts (floats): the minimum
// charge's U.S. and Mexican amounts, the minimum in cents, the floor that
// applies.
inline constexpr FieldSpan kMinimumUsAmount = rc::kMinimumUsAmount;
inline constexpr FieldSpan kMinimumMexicanAmount = rc::kMinimumMexicanAmount;
inline constexpr FieldSpan kMinimumCents = rc::kMinimumCents;
inline constexpr FieldSpan kFloorApplied = rc::kFloorApplied;
// .DEF and .SET settings of the result display.
inline constexpr FieldSpan kSurchargeInUse = def::kSurchargeInUse;           // short
inline constexpr FieldSpan kCurrencyExchangeInUse = def::kCurrencyExchange;  // short
inline constexpr FieldSpan kExchangeRate = def::kExchangeRate;               // float
inline constexpr FieldSpan kDiscountMode = def::kDiscountKind;               // 'R' rates, 'C' charges
inline constexpr FieldSpan kLtlSurchargePercent = def::kLtlSurchargePercent;
inline constexpr FieldSpan kTlSurchargePercent = def::kTlSurchargePercent;
inline constexpr FieldSpan kTlFromBreak = def::kTlFromBreak;                     // number text
inline constexpr FieldSpan kSingleShipmentFloor = def::kSingleShipmentFloor;     // float
inline constexpr FieldSpan kSurchargeOnMinimum = set::kSurchargeBeforeDiscount;  // 'Y': on the undiscounted minimum
inline constexpr FieldSpan kStateLookupOption = set::kStateLookup;  // 'Y' also shows the single tariff's text
// The current profile's switches.
inline constexpr FieldSpan kProfileLtlPercent = profile::Current(profile::kPromptedLtlPercent);
inline constexpr FieldSpan kProfileTlPercent = profile::Current(profile::kPromptedTlPercent);
inline constexpr FieldSpan kProfileConstantSurcharge = profile::Current(profile::kConstantSurchargeInUse);
inline constexpr FieldSpan kProfileConstantLtlPercent = profile::Current(profile::kLtlSurchargePercent);
inline constexpr FieldSpan kProfileConstantTlPercent = profile::Current(profile::kTlSurchargePercent);
inline constexpr FieldSpan kIvaTaxPrompt = profile::Current(profile::kPromptSwitch1);
inline constexpr FieldSpan kInsurancePrompt = profile::Current(profile::kPromptSwitch2);

// The route and the result display's other inputs.
inline constexpr FieldSpan kCanadaFlag = rc::kCanadaFlag;
inline constexpr FieldSpan kMexicanLane = rc::kMexicoFlag;                 // int
inline constexpr FieldSpan kCanadianPointAnswer = rc::kCheckQivCanResult;  // int
inline constexpr FieldSpan kLaneTariffTablesLoaded = rc::kLaneTariffTablesLoaded;
inline constexpr FieldSpan kTariffName = rc::kTariffName;
// The base of the percentage accessorials: the shipment's total weight
// text as the rating left it.
inline constexpr FieldSpan kAccessorialBaseText = rc::kLastTotalWeightText;
inline constexpr FieldSpan kMcDiscountPercent = rc::kMcDiscount;  // float
inline constexpr FieldSpan kRateBaseKindLetter = rc::kRateBaseKindLetter;
inline constexpr FieldSpan kProfileFloor = rc::kFloor;  // float
}  // namespace fields

// The RatingContext the program allocates: 91,240 zeroed bytes.
class RatingContext {
 public:
  static constexpr std::size_t kSize = ratekit::kRatingContextSize;
  // Null when the bytes cannot be allocated.
  static std::unique_ptr<RatingContext> Allocate();

  void* data() { return bytes_; }
  RatingContextView view() { return RatingContextView(bytes_); }
  const RatingContextView view() const { return RatingContextView(const_cast<std::uint8_t*>(bytes_)); }
  void clear();

  std::int32_t intAt(FieldSpan field) const { return view().integerAt<std::int32_t>(field.offset); }
  void setInt(FieldSpan field, std::int32_t value) { view().setInteger<std::int32_t>(field.offset, value); }
  std::int16_t shortAt(FieldSpan field) const { return view().integerAt<std::int16_t>(field.offset); }
  void setShort(FieldSpan field, std::int16_t value) { view().setInteger<std::int16_t>(field.offset, value); }
  float floatAt(FieldSpan field) const { return view().floatAt(field.offset); }
  void setFloat(FieldSpan field, float value) { view().setFloat(field.offset, value); }
  char charAt(FieldSpan field) const { return view().charAt(field.offset); }
  void setChar(FieldSpan field, char c) { view().setChar(field.offset, c); }
  // A text field up to its first NUL.
  std::string textAt(FieldSpan field) const;
  // Writes the text and NULs after it (cut to leave room for one NUL).
  void setTerminatedText(FieldSpan field, std::string_view text);

  std::int32_t lastErrorCode() const { return intAt(fields::kLastErrorCode); }
  void setLastErrorCode(std::int32_t code) { setInt(fields::kLastErrorCode, code); }

 private:
  RatingContext() = default;
  alignas(8) std::uint8_t bytes_[kSize];
};

}  // namespace qiv
