// The message numbers Ratekit32 and the program share, each defined once:
// the numbers stored in LastErrorCode (shown with the language file's text,
// else Ratekit32's own, else "Error occurred."), and the numbered texts of
// the language file the program takes by number (captions, labels, status
// texts). Ratekit32's own texts are in its error-text table.
#pragma once

#include <cstdint>

namespace ratekit::message {

inline constexpr std::int32_t kNone = 0;
inline constexpr std::int32_t kAlreadyShown = -1;  // a message was shown already

// Texts of the language file, taken by number.
inline constexpr std::int32_t kNoCityText = 15;  // the city list's and the route's "no city"
// The discount state in the status bar: discounts off; the discount
// prompts in use; the profile's class bands; each of the last two with the
// MC floor (ZIP-pair) switch, and that switch alone.
inline constexpr std::int32_t kDiscountsOffStatus = 40;
inline constexpr std::int32_t kDiscountPromptsStatus = 41;
inline constexpr std::int32_t kDiscountPromptsAndMcFloorStatus = 42;
inline constexpr std::int32_t kClassBandsStatus = 43;
inline constexpr std::int32_t kClassBandsAndMcFloorStatus = 44;
inline constexpr std::int32_t kMcFloorStatus = 45;
inline constexpr std::int32_t kDirectServiceText = 50;
inline constexpr std::int32_t kIndirectServiceText = 51;
inline constexpr std::int32_t kServiceDaysText = 52;
inline constexpr std::int32_t kNoServiceDaysText = 53;
inline constexpr std::int32_t kUpdateLabel = 54;  // the profile sheet's Close while an entry is edited
inline constexpr std::int32_t kAndOverText = 55;
inline constexpr std::int32_t kRouteText = 78;
inline constexpr std::int32_t kWarningCaption = 100;
inline constexpr std::int32_t kFatalCaption = 123;
inline constexpr std::int32_t kQuestionCaption = 152;
inline constexpr std::int32_t kYesButton = 251;
inline constexpr std::int32_t kNoButton = 252;
inline constexpr std::int32_t kTotalLabelText = 257;
inline constexpr std::int32_t kDiscountsText = 258;
inline constexpr std::int32_t kEleventhRowText = 259;  // the discount page's last row
// The route's notices and the result display's labels.
inline constexpr std::int32_t kPoBoxBothText = 590;
inline constexpr std::int32_t kPoBoxOriginText = 591;
inline constexpr std::int32_t kPoBoxDestinationText = 592;
inline constexpr std::int32_t kIntrastateText = 593;
inline constexpr std::int32_t kInterstateText = 594;
inline constexpr std::int32_t kSingleShipmentFloorText = 595;
inline constexpr std::int32_t kBureauRateBaseText = 596;
inline constexpr std::int32_t kUnassignedText = 605;
inline constexpr std::int32_t kCannotOpenText = 609;
inline constexpr std::int32_t kBureauTariffsText = 613;  // "*Bureau Tariff(s)"
// The status pop-up's and the status bar's texts.
inline constexpr std::int32_t kPrintingText = 597;
inline constexpr std::int32_t kPrintingToFileText = 598;
inline constexpr std::int32_t kExportingText = 599;
inline constexpr std::int32_t kExportSetupStatusText = 601;  // "Shipment Export Setup"
inline constexpr std::int32_t kFileStatusText = 602;         // the print setup's, printing to a file
// The display dialogs' texts.
inline constexpr std::int32_t kNotAvailableText = 600;      // a terminal the service guide does not name
inline constexpr std::int32_t kMcFloorText = 603;           // "* MC Floor", under a charge list whose floor was raised
inline constexpr std::int32_t kCityNotAvailableText = 604;  // the Mexican city list's
// Help and documents.
inline constexpr std::int32_t kHelpNotShownText = 606;
inline constexpr std::int32_t kNoHelpViewerText = 607;
inline constexpr std::int32_t kHelpCaptionText = 608;
inline constexpr std::int32_t kNoPdfReaderText = 610;
inline constexpr std::int32_t kPdfReaderFailedText = 611;
inline constexpr std::int32_t kPdfReaderFailedCaption = 612;

// Checks of the shipment and of the values typed.
inline constexpr std::int32_t kInvalidOrigin = 101;
inline constexpr std::int32_t kInvalidDestination = 102;
inline constexpr std::int32_t kOutOfScope = 103;  // also: the lane has no data-set kind
inline constexpr std::int32_t kInvalidClass = 105;
inline constexpr std::int32_t kInvalidWeight = 106;
inline constexpr std::int32_t kPostalCodeRequired = 107;  // five characters of a postal code
inline constexpr std::int32_t kInvalidSurcharge = 108;    // also the profile's refused factor
inline constexpr std::int32_t kCodAmountTooLarge = 109;
inline constexpr std::int32_t kEntryRequired = 110;  // a chosen accessorial needs its value
inline constexpr std::int32_t kInvalidZipCode = 112;
inline constexpr std::int32_t kDiscountTooLarge = 118;
inline constexpr std::int32_t kFloorTooLarge = 119;
inline constexpr std::int32_t kTooManyEntries = 122;
inline constexpr std::int32_t kInvalidCurrencyExchange = 132;
inline constexpr std::int32_t kStateMissing = 138;
inline constexpr std::int32_t kOriginNotLetters = 142;
inline constexpr std::int32_t kDestinationNotLetters = 143;
inline constexpr std::int32_t kIntrastateQuestion = 155;
inline constexpr std::int32_t kDestinationSwapQuestion = 157;
inline constexpr std::int32_t kOriginSwapQuestion = 158;
inline constexpr std::int32_t kOnlyCombinedWithDiscounts = 255;
inline constexpr std::int32_t kInvalidZipCombination = 501;
inline constexpr std::int32_t kInvalidFactor = 513;
inline constexpr std::int32_t kTooManyLines = 580;

// The program's commands, sibling programs and dialogs.
inline constexpr std::int32_t kMapFileNotOpened = 115;
inline constexpr std::int32_t kBrowserNotStarted = 120;
inline constexpr std::int32_t kProgramStillRunning = 130;
inline constexpr std::int32_t kAllProgramSlotsBusy = 144;
inline constexpr std::int32_t kPriceSheetNotStarted = 145;
inline constexpr std::int32_t kSettingsWhileRunning = 146;
inline constexpr std::int32_t kDiscountsWithdrawnByProfile = 147;
inline constexpr std::int32_t kBorderCrossingWhileRunning = 148;
inline constexpr std::int32_t kNoHelpFile = 149;
inline constexpr std::int32_t kExitQuestion = 156;
inline constexpr std::int32_t kDeleteLevelQuestion = 216;
inline constexpr std::int32_t kWebFileNotOpened = 292;
inline constexpr std::int32_t kLevelFileNotWritten = 305;
inline constexpr std::int32_t kServiceGuideNotStarted = 524;

// Settings profiles and the profile sheet.
inline constexpr std::int32_t kInvalidSettingsName = 128;
inline constexpr std::int32_t kProfileFileNotWritten = 129;
inline constexpr std::int32_t kDefaultNotDeleted = 139;
inline constexpr std::int32_t kSavedCloseQuestion = 153;
inline constexpr std::int32_t kReplaceEntryQuestion = 154;
inline constexpr std::int32_t kNoStateList = 176;
inline constexpr std::int32_t kReplaceProfileQuestion = 217;
inline constexpr std::int32_t kDeleteProfileQuestion = 218;
inline constexpr std::int32_t kNoProvinceList = 219;

// Printing and export.
inline constexpr std::int32_t kNothingToExport = 111;       // no weight on the first line
inline constexpr std::int32_t kNothingToPrint = 116;        // no weight on the first line
inline constexpr std::int32_t kPrinterFontsNotMade = 117;   // a printer font or pen could not be made
inline constexpr std::int32_t kExportFileNotOpened = 417;   // the export file could not be opened or made
inline constexpr std::int32_t kExportFileNotWritten = 418;  // nor written whole, or a value too long for its field
inline constexpr std::int32_t kPrintFileNotOpened = 419;    // the print file could not be opened or made
inline constexpr std::int32_t kPrintFileNotWritten = 420;   // nor written whole, or not deleted for Replace
inline constexpr std::int32_t kPrinterFailed = 503;         // the printer refused the document

// Engine connection.
inline constexpr std::int32_t kSecondCandidateBlock = 113;  // not allocated
inline constexpr std::int32_t kFirstCandidateBlock = 114;   // not allocated
inline constexpr std::int32_t kCandidatesTooManyFirst = 133;
inline constexpr std::int32_t kCandidatesTooManySecond = 134;
inline constexpr std::int32_t kEffectiveTableRead = 140;
inline constexpr std::int32_t kEffectiveTableAllocation = 141;
inline constexpr std::int32_t kEngineEntryPointMissing = 400;  // 400..409 by binding order
inline constexpr std::int32_t kRatingEntryPointMissing = 407;

// Settings profiles (PROFILE.FIL).
inline constexpr std::int32_t kProfileFileNotMade = 121;
inline constexpr std::int32_t kProfileFileOpen = 125;
inline constexpr std::int32_t kProfileFileRead = 126;
inline constexpr std::int32_t kProfileNotFound = 127;

// The files of the data-file set: the number stored when a file cannot be
// opened (or is missing where it is required), when its buffer cannot be
// had, and when it cannot be read whole (or exceeds its room). 0: the file
// has no such number.
struct FileNumbers {
  std::int32_t open, allocation, read;
};
// The files Ratekit32 writes: the number stored when the file cannot be
// made or put in place, and when it cannot be written whole.
struct WriteNumbers {
  std::int32_t create, write;
};
inline constexpr WriteNumbers kDefaultsFileWrite{241, 245};     // .DEF
inline constexpr WriteNumbers kMexicoFileWrite{160, 161};       // .MEF
inline constexpr WriteNumbers kAccessorialFileWrite{520, 246};  // .ACC

inline constexpr FileNumbers kSettingsFile{370, 0, 374};      // .SET
inline constexpr FileNumbers kDefaultsFileRead{240, 0, 244};  // .DEF read
inline constexpr FileNumbers kDiscountFile{250, 0, 254};      // .DIS
inline constexpr FileNumbers kAccessorialFile{490, 0, 494};   // .ACC read
inline constexpr FileNumbers kLevelFile{300, 302, 304};
inline constexpr FileNumbers kOriginCodeFile{0, 150, 151};   // .COZ (missing: no number)
inline constexpr FileNumbers kProvinceFile{460, 0, 464};     // .SCC
inline constexpr FileNumbers kZipStateFile{360, 0, 364};     // ".SC "
inline constexpr FileNumbers kZipRangeFile{436, 168, 438};   // .ZP6
inline constexpr FileNumbers kServiceRangeFile{0, 0, 444};   // .ZPS header
inline constexpr FileNumbers kPostalServiceFile{0, 0, 225};  // .BSV header
inline constexpr FileNumbers kMchFile{182, 193, 324};
inline constexpr FileNumbers kClassFile{230, 0, 235};  // read: no class read
inline constexpr FileNumbers kWeightFile{380, 0, 384};
inline constexpr std::int32_t kNoWeightBreak = 385;
inline constexpr FileNumbers kZf1File{390, 0, 394};
inline constexpr FileNumbers kZfmFile{456, 0, 457};
inline constexpr FileNumbers kZf2File{410, 0, 414};
inline constexpr FileNumbers kBscFile{480, 0, 484};
inline constexpr FileNumbers kFactorFile{260, 0, 264};  // .FAC and .FCC
inline constexpr FileNumbers kBseFile{220, 0, 224};
inline constexpr FileNumbers kLaFile{270, 272, 274};
inline constexpr FileNumbers kRbaFile{340, 342, 344};
inline constexpr FileNumbers kLmcFile{181, 312, 314};
inline constexpr FileNumbers kLcaFile{183, 362, 534};
inline constexpr FileNumbers kLabFile{280, 0, 284};
inline constexpr FileNumbers kLamFile{290, 0, 290};  // .LAM has one number
inline constexpr FileNumbers kAdjFile{210, 0, 214};
inline constexpr FileNumbers kTableNameFile{450, 0, 450};  // .TBL
inline constexpr FileNumbers kRateProbeFile{350, 0, 0};    // .RTE or .RTL

// Service guide.
inline constexpr std::int32_t kGuideEntryPointMissing = 525;  // 525..529
inline constexpr std::int32_t kServiceGuideFailed = 533;

}  // namespace ratekit::message
