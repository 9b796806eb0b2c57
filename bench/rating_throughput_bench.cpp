// Ratings per second through the engine library loaded by name, on 1 and 8
// threads, each thread with an engine of its own walking its mix from its
// own starting point (round-robin, so no two consecutive ratings of a
// thread share a request):
// - classes: the class-tariff harness, a type-'0' class tariff with weight
//   breaks and per-break discounts (bench/shipments), UseCriticalSection 0;
// - samples: every sample shipment, UseCriticalSection 0 and 1.
// Every answer is compared with the single-threaded answer of the same
// engine; a difference ends the run with an error.
//
// With --baseline=PATH (a VORN32.so, or its directory; bench/build-baseline.sh
// builds one from another commit) both engines rate in the same run, their
// answers to both mixes must be byte-identical, and a summary at the end
// gives this build's rate over the baseline's and 8 threads over 1.
//   build/bench/rating_throughput_bench [--baseline=PATH] [--engine=PATH] [--benchmark_...]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "engine_mixes.h"

namespace {

using bench::EngineCopy;
using bench::Mix;
using bench::RatingEngineLibrary;
using bench::ShipmentBytes;

struct RatedMix {
  Mix mix;
  std::vector<ShipmentBytes> answers;  // the single-threaded answers
};

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void RateTheMix(benchmark::State& state, const RatingEngineLibrary& library, const RatedMix& rated) {
  const Mix& mix = rated.mix;
  const VornHandle handle = library.start(mix.dataDirectory);
  std::size_t next = static_cast<std::size_t>(state.thread_index()) % mix.requests.size();
  bool same = true;
  const double cpuBefore = ThreadCpuSeconds();
  for (auto _ : state) {
    ShipmentBytes record = mix.requests[next];
    library.rate(handle, record);
    same = same && std::memcmp(record.data(), rated.answers[next].data(), record.size()) == 0;
    benchmark::DoNotOptimize(record);
    next = next + 1 == mix.requests.size() ? 0 : next + 1;
  }
  const double cpu = ThreadCpuSeconds() - cpuBefore;
  library.end(handle);
  if (!same) state.SkipWithError("an answer differs from the single-threaded answer");
  const auto ratings = static_cast<double>(state.iterations());
  state.counters["ratings_per_second"] = benchmark::Counter(ratings, benchmark::Counter::kIsRate);
  state.counters["cpu_us_per_rating"] =
      benchmark::Counter(ratings > 0 ? cpu * 1e6 / ratings : 0.0, benchmark::Counter::kAvgThreads);
}

// An engine under test: a copy of its library per rating-lock setting.
struct Engine {
  std::string label;
  EngineCopy concurrent, serialised;
  Engine(std::string l, const std::string& library)
      : label(std::move(l)), concurrent(library, 0), serialised(library, 1) {}
};

// Keeps the total rate of each benchmark for the summary: the best of its
// repetitions (--benchmark_repetitions=N), as the one least disturbed by
// whatever else the machine runs.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (!run.error_occurred && run.run_type == Run::RT_Iteration && run.counters.count("ratings_per_second") != 0) {
        double& best = rates[run.run_name.str()];
        best = std::max(best, run.counters.at("ratings_per_second").value);
      }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> rates;
};

std::string RunName(const std::string& engine, const std::string& mix, int lock, int threads) {
  return "Rating/" + engine + "/" + mix + "/UseCriticalSection:" + std::to_string(lock) +
         "/real_time/threads:" + std::to_string(threads);
}

void PrintSummary(const SummaryReporter& reporter, bool withBaseline) {
  auto rate = [&](const std::string& engine, const std::string& mix, int threads) {
    const auto it = reporter.rates.find(RunName(engine, mix, 0, threads));
    return it == reporter.rates.end() ? 0.0 : it->second;
  };
  std::cout << "\nSummary (UseCriticalSection 0, ratings per second over all threads, the best of the repetitions):\n";
  for (const std::string mix : {"classes", "samples"}) {
    const double one = rate("current", mix, 1), eight = rate("current", mix, 8);
    std::printf("  %-8s current: 1 thread %10.0f/s, 8 threads %10.0f/s (%.2f times 1 thread)\n", mix.c_str(), one,
                eight, one > 0 ? eight / one : 0.0);
    if (!withBaseline) continue;
    const double baseOne = rate("baseline", mix, 1), baseEight = rate("baseline", mix, 8);
    std::printf("  %-8s baseline: 1 thread %9.0f/s, 8 threads %10.0f/s (%.2f times 1 thread)\n", mix.c_str(), baseOne,
                baseEight, baseOne > 0 ? baseEight / baseOne : 0.0);
    std::printf("  %-8s current over baseline: %.2f times on 1 thread, %.2f times on 8 threads\n", mix.c_str(),
                baseOne > 0 ? one / baseOne : 0.0, baseEight > 0 ? eight / baseEight : 0.0);
  }
}

bool AllRated(const RatedMix& rated) {
  for (std::size_t i = 0; i < rated.answers.size(); ++i)
    if (std::string_view(rated.answers[i].data() + 3, 4) != "    ") {
      std::cerr << rated.mix.names[i] << " is not rated: " << std::string_view(rated.answers[i].data() + 3, 4) << '\n';
      return false;
    }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string baselinePath = bench::TakeOption(argc, argv, "baseline");
  std::string enginePath = bench::TakeOption(argc, argv, "engine");
  if (enginePath.empty()) enginePath = bench::BuiltEngine();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  static std::vector<std::unique_ptr<Engine>> engines;
  engines.push_back(std::make_unique<Engine>("current", enginePath));
  if (!baselinePath.empty()) engines.push_back(std::make_unique<Engine>("baseline", baselinePath));

  // The answers of each engine, checked against each other engine's and
  // between its two copies.
  static std::map<std::string, std::map<std::string, RatedMix>> rated;
  for (const auto& engine : engines)
    for (Mix mix : {bench::ClassTariffMix(), bench::SampleMix()}) {
      RatedMix r{mix, RateOnce(engine->serialised.library(), mix)};
      if (!AllRated(r)) return 1;
      if (RateOnce(engine->concurrent.library(), mix) != r.answers) {
        std::cerr << engine->label << ": the two engine copies answer " << mix.name << " differently\n";
        return 1;
      }
      if (engine->label != "current" && r.answers != rated["current"][mix.name].answers) {
        std::cerr << engine->label << " and current answer " << mix.name << " differently\n";
        return 1;
      }
      rated[engine->label][mix.name] = std::move(r);
    }

  for (const auto& engine : engines) {
    const Engine* e = engine.get();
    for (const std::string mix : {"classes", "samples"}) {
      const RatedMix* r = &rated[e->label][mix];
      for (const int lock : {0, 1}) {
        if (lock == 1 && mix == "classes") continue;
        const RatingEngineLibrary* library = lock == 0 ? &e->concurrent.library() : &e->serialised.library();
        benchmark::RegisterBenchmark(
            ("Rating/" + e->label + "/" + mix + "/UseCriticalSection:" + std::to_string(lock)).c_str(),
            [library, r](benchmark::State& s) { RateTheMix(s, *library, *r); })
            ->Threads(1)
            ->Threads(8)
            ->UseRealTime();
      }
    }
  }
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintSummary(reporter, !baselinePath.empty());
  benchmark::Shutdown();
  return 0;
}
