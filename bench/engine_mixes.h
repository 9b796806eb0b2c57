// What the rating benchmarks share: the request mixes they rate and private
// copies of an engine library, so that two engines (this build's and one
// built from another commit, bench/build-baseline.sh) rate in one run.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine_binding.h"
#include "platform/testing/temp_directory.h"
#include "sample_shipment.h"

namespace bench {

using rate_tool::RatingEngineLibrary;
using rate_tool::ShipmentBytes;

// Requests rated round-robin, each with its name.
struct Mix {
  std::string name;
  std::string dataDirectory;
  std::vector<std::string> names;
  std::vector<ShipmentBytes> requests;
};

// The mix of the benchmarks' class-tariff harness: a type-'0' class tariff
// with weight breaks and per-break discounts (bench/shipments).
Mix ClassTariffMix();
// Every sample shipment of the main data set (samples/shipments).
Mix SampleMix();
// The sample shipments of the second data set (samples/shipments/tables).
Mix TableSampleMix();

// The engine library this build made.
std::string BuiltEngine();

// A private copy of an engine library (a VORN32.so file, or the directory
// that holds one) with its settings file beside it.
class EngineCopy {
 public:
  EngineCopy(const std::string& library, int useCriticalSection);
  const RatingEngineLibrary& library() const { return *library_; }

 private:
  platform::testing::TempDirectory dir_;
  std::unique_ptr<RatingEngineLibrary> library_;
};

// Rates every request of the mix once on this thread, on an engine of its
// own; the answers in the mix's order.
std::vector<ShipmentBytes> RateOnce(const RatingEngineLibrary& library, const Mix& mix);

// The value of a "--name=value" argument, removed from the arguments; empty
// when it is not given.
std::string TakeOption(int& argc, char** argv, const std::string& name);

}  // namespace bench
