// A data file far larger than its format holds, all of it a hole: the time
// the engine takes to answer its code, and the memory it takes meanwhile
// (goal: within 100 ms and 64 MiB). The sample data set is copied with one
// file replaced by a sparse file of 3 GB or 200 GB; the factor file is read
// in a rating, TDA.SEQ at initialisation.
//   build/bench/oversized_file_bench [--benchmark_... options]
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/resource.h>

#include "engine_binding.h"
#include "platform/testing/temp_directory.h"
#include "sample_shipment.h"

namespace {

using rate_tool::RatingEngineLibrary;

// The sample data set with one file replaced by a hole of size bytes.
class OversizedDataSet {
 public:
  OversizedDataSet(const char* file, std::uintmax_t size) {
    std::filesystem::copy(QIV_DATA_DIR, dir_.path(), std::filesystem::copy_options::recursive);
    std::filesystem::remove(dir_ / file);
    dir_.writeSparse(file, size);
  }
  std::string path() const { return dir_.withSeparator(); }

 private:
  platform::testing::TempDirectory dir_;
};

// The largest resident set the process has had, in bytes.
double PeakResidentBytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) * 1024;
}

// A rating whose factor file is the hole: code 0210.
void RateWithOversizedFactorFile(benchmark::State& state, std::uintmax_t size) {
  const OversizedDataSet data("NACLASS1.F01", size);
  const RatingEngineLibrary library(QIV_DATA_DIR);
  const VornHandle handle = library.start(data.path());
  const rate_tool::ShipmentBytes request =
      rate_tool::LoadSampleShipment(std::string(QIV_SAMPLE_SHIPMENTS) + "/ny_to_chicago.shipment");
  const double before = PeakResidentBytes();
  for (auto _ : state) {
    rate_tool::ShipmentBytes record = request;
    library.rate(handle, record);
    if (std::string_view(record.data() + 3, 4) != "0210") state.SkipWithError("the rating does not answer 0210");
  }
  state.counters["peak_growth_MiB"] = (PeakResidentBytes() - before) / (1 << 20);
  library.end(handle);
}

// An initialisation whose TDA.SEQ is the hole: refused (code 120).
void InitialiseWithOversizedStateTable(benchmark::State& state, std::uintmax_t size) {
  const OversizedDataSet data("TDA.SEQ", size);
  const RatingEngineLibrary library(QIV_DATA_DIR);
  const double before = PeakResidentBytes();
  for (auto _ : state) {
    try {
      library.end(library.start(data.path()));
      state.SkipWithError("the engine initialises");
    } catch (const std::runtime_error&) {}
  }
  state.counters["peak_growth_MiB"] = (PeakResidentBytes() - before) / (1 << 20);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  for (const auto& [name, size] : {std::pair{"3GB", 3ull << 30}, std::pair{"200GB", 200ull << 30}}) {
    benchmark::RegisterBenchmark((std::string("FactorFile/") + name).c_str(), RateWithOversizedFactorFile, size)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("StateTable/") + name).c_str(), InitialiseWithOversizedStateTable, size)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
