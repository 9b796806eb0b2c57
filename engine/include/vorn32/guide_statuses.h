// The statuses of the service guide, which share the engine's code space:
// the guide answers them as four decimal digits in its exchange records, and
// a rating's return code carries one when the guide answered with a status
// other than done. The service-guide library answers them, and the engine
// lists their texts (Vorn_GetErrorStringEx); each number is defined here
// once.
#pragma once

#include <cstdint>

namespace vorn::code {

inline constexpr std::int16_t kServiceGuideNotInitialised = 700;
inline constexpr std::int16_t kServiceGuideEntryNotFound = 701;
inline constexpr std::int16_t kInvalidServiceGuideCall = 702;
inline constexpr std::int16_t kInvalidServiceGuideStatus = 703;
// The guide's success; no text stands for it.
inline constexpr std::int16_t kServiceGuideDone = 1001;
inline constexpr std::int16_t kGuideInitialiseFailed = 1010;
inline constexpr std::int16_t kGuideDataExpired = 1011;
inline constexpr std::int16_t kGuideDataOrVersionError = 1012;
inline constexpr std::int16_t kGuideInvalidScacCarrierType = 1013;
inline constexpr std::int16_t kGuideInvalidCarrierType = 1015;
inline constexpr std::int16_t kGuideCantOpenCarrierList = 1031;
inline constexpr std::int16_t kGuideCantReadCarrierList = 1032;
inline constexpr std::int16_t kGuideCantOpenServiceZips = 1033;
inline constexpr std::int16_t kGuideCantReadServiceZips = 1034;
inline constexpr std::int16_t kGuideCantOpenServiceTerminals = 1035;
inline constexpr std::int16_t kGuideCantReadServiceTerminals = 1036;
inline constexpr std::int16_t kGuideCantOpenServiceMatrix = 1037;
inline constexpr std::int16_t kGuideCantReadServiceMatrix = 1038;
inline constexpr std::int16_t kGuideCantOpenServiceCarriers = 1039;
inline constexpr std::int16_t kGuideCantReadServiceCarriers = 1040;
inline constexpr std::int16_t kGuideCantOpenTypeList = 1041;
inline constexpr std::int16_t kGuideCantReadTypeList = 1042;
inline constexpr std::int16_t kGuideCantOpenCarriers = 1043;
inline constexpr std::int16_t kGuideCantReadCarriers = 1044;
inline constexpr std::int16_t kGuideCantOpenLibraryData = 1045;
inline constexpr std::int16_t kGuideCantReadLibraryData = 1046;
inline constexpr std::int16_t kGuideCantAllocateAvailableCarriers = 1047;
inline constexpr std::int16_t kGuideCantAllocateTypeList = 1048;
inline constexpr std::int16_t kGuideCantAllocateCarrierList = 1049;
inline constexpr std::int16_t kGuideCantAllocateLibraryData = 1050;
inline constexpr std::int16_t kGuideCantAllocateServiceCarriers = 1051;
inline constexpr std::int16_t kGuideZipNotServiced = 1100;
inline constexpr std::int16_t kGuideNoTerminalToTerminal = 1101;
inline constexpr std::int16_t kGuideCarrierUnavailable = 1102;
inline constexpr std::int16_t kGuideZipPairNotServiced = 1103;
inline constexpr std::int16_t kGuideOriginNotServiced = 1104;
inline constexpr std::int16_t kGuideDestinationNotServiced = 1105;

}  // namespace vorn::code
