// Package rating's exports: the package codes of a tariff and the rating of
// a package request, on the calling thread's engine (the handle of an Ex
// form is not used to find it); a thread without an engine, or a null
// record, gets nothing written. They take no rating lock. The plain
// Vorn_RatePackage alone writes the request and the result to the text log.
#include "errors/failure_code.h"
#include "interface/with_engine.h"
#include "logs/text_log.h"
#include "package/package_info.h"
#include "package/package_log.h"
#include "package/package_rating.h"
#include "vorn32/package_records.h"
#include "vorn32/vorn32.h"

#define VORN_EXPORT extern "C" __attribute__((visibility("default")))

using namespace vorn;

namespace {

// A failure around the call (its log, say) is written where the record says
// how the call went.
auto FailedInto(char* record, platform::FieldSpan status) {
  return [=](std::int16_t failure) { WriteFailureCode(std::span<char, 4>(record + status.offset, 4), failure); };
}

}  // namespace

VORN_EXPORT void Vorn_PackageInfoEx(VornHandle, const char* query, char* list) {
  if (query == nullptr || list == nullptr) return;
  WithEngineReporting([&](RatingEngine& engine) { AnswerPackageInfo(engine, query, list); },
                      FailedInto(list, package_info_list::kStatus));
}

VORN_EXPORT void Vorn_PackageInfo(const char* query, char* list) { Vorn_PackageInfoEx(nullptr, query, list); }

VORN_EXPORT void Vorn_RatePackageEx(VornHandle, const char* request, char* result) {
  if (request == nullptr || result == nullptr) return;
  WithEngineReporting([&](RatingEngine& engine) { RatePackageRequest(engine, request, result); },
                      FailedInto(result, package_result::kStatus));
}

VORN_EXPORT void Vorn_RatePackage(const char* request, char* result) {
  if (request == nullptr || result == nullptr) return;
  WithEngineReporting(
      [&](RatingEngine& engine) {
        const int count = PackageCountOf(request);
        if (engine.debugFlag == 'Y') {
          TextDebugLog log = TextDebugLog::Open(engine.dataPath);
          LogPackageRequest(log, request, count);
        }
        RatePackageRequest(engine, request, result);
        LogAfterAnswer([&] {
          if (engine.debugFlag == 'Y') {
            TextDebugLog log = TextDebugLog::Open(engine.dataPath);
            LogPackageResult(log, result, count);
          }
        });
      },
      FailedInto(result, package_result::kStatus));
}
