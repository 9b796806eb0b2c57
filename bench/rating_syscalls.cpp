// Rates a mix a given number of rounds through an engine library loaded by
// name, on one thread or several (each with its engine), for counting what
// a rating asks of the kernel: bench/count-syscalls.sh runs it under strace
// with 0 rounds and with many, and divides the difference by the ratings
// made.
// With --in-place=yes the library is loaded where it lies (not from a private
// copy), so that a profiler finds its symbols after the run.
// It also prints the memory the engines hold once every thread has rated
// (resident memory then, less before the first engine started, per engine:
// the data an engine keeps and its own work areas).
//   build/bench/rating_syscalls ROUNDS [--engine=PATH] [--mix=classes|samples] [--threads=N] [--in-place=yes]
#include <barrier>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "engine_mixes.h"

namespace {

// The process's resident memory in bytes.
long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace

int main(int argc, char** argv) {
  std::string engine = bench::TakeOption(argc, argv, "engine");
  const std::string mixName = bench::TakeOption(argc, argv, "mix");
  const std::string threadsText = bench::TakeOption(argc, argv, "threads");
  const bool inPlace = bench::TakeOption(argc, argv, "in-place") == "yes";
  if (argc != 2) {
    std::cerr << "usage: rating_syscalls ROUNDS [--engine=PATH] [--mix=classes|samples] [--threads=N]\n";
    return 2;
  }
  const long rounds = std::strtol(argv[1], nullptr, 10);
  const int threads = threadsText.empty() ? 1 : std::max(1, std::atoi(threadsText.c_str()));
  if (engine.empty()) engine = bench::BuiltEngine();
  const bench::Mix mix = mixName == "classes" ? bench::ClassTariffMix() : bench::SampleMix();
  const std::unique_ptr<bench::EngineCopy> copy = inPlace ? nullptr : std::make_unique<bench::EngineCopy>(engine, 0);
  const std::unique_ptr<bench::RatingEngineLibrary> here =
      inPlace ? std::make_unique<bench::RatingEngineLibrary>(std::filesystem::path(engine).parent_path().string())
              : nullptr;
  const bench::RatingEngineLibrary& library = inPlace ? *here : copy->library();

  std::vector<long> refused(static_cast<std::size_t>(threads), 0);
  std::vector<std::thread> workers;
  std::barrier rated(threads + 1);
  const long before = ResidentBytes();
  for (int t = 0; t < threads; ++t)
    workers.emplace_back([&, t] {
      const VornHandle handle = library.start(mix.dataDirectory);
      for (long round = 0; round < rounds; ++round)
        for (bench::ShipmentBytes record : mix.requests) {
          library.rate(handle, record);
          if (std::string_view(record.data() + 3, 4) != "    ") ++refused[static_cast<std::size_t>(t)];
        }
      rated.arrive_and_wait();  // every engine has rated: measured
      rated.arrive_and_wait();
      library.end(handle);
    });
  rated.arrive_and_wait();
  const long held = ResidentBytes() - before;
  rated.arrive_and_wait();
  long refusedAll = 0;
  for (int t = 0; t < threads; ++t) {
    workers[static_cast<std::size_t>(t)].join();
    refusedAll += refused[static_cast<std::size_t>(t)];
  }
  std::cout << rounds * threads * static_cast<long>(mix.requests.size()) << " ratings, " << refusedAll << " refused, "
            << held / threads / 1024 << " KiB resident per engine (thread stack included)\n";
  return refusedAll == 0 ? 0 : 1;
}
