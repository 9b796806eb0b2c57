// Rates the same requests through two engine libraries and compares the
// answer records byte for byte: a change that makes the engine faster must
// not change one answer. The requests:
// - every sample shipment of both data sets and the benchmarks' class-tariff
//   mix, each in the modes '1' (as written), '0', '2', 'P' and 'S', each
//   rated twice in a row (the second reuses the last rating's work);
// - every request record of the rating fuzzer's corpus, over the sample set;
// - every input of the data-file fuzzer's corpus: its first byte picks a
//   file of a private copy of the sample set (by its place among the sorted
//   names), the rest replaces that file; both engines are started on the
//   copy (their start-up codes compared) and rate the sample shipments.
//   build/bench/engine_answers --baseline=PATH [--engine=PATH]
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine_mixes.h"

namespace {

namespace fs = std::filesystem;
using bench::EngineCopy;
using bench::Mix;
using bench::RatingEngineLibrary;
using bench::ShipmentBytes;

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteWhole(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<fs::path> SortedFiles(const fs::path& dir) {
  std::vector<fs::path> files;
  if (!fs::is_directory(dir)) return files;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// A fuzzer input as a request record: blanks up to the result areas, NULs
// after them, the input laid over the start.
ShipmentBytes RecordFromInput(std::string_view input) {
  ShipmentBytes record{};
  std::fill(record.begin(), record.begin() + 976, ' ');
  std::memcpy(record.data(), input.data(), std::min(input.size(), record.size()));
  return record;
}

class Comparison {
 public:
  Comparison(const RatingEngineLibrary& current, const RatingEngineLibrary& baseline)
      : current_(current), baseline_(baseline) {}

  // Rates each request on each engine (started on the data directory) and
  // compares the answers.
  void rate(const std::string& source, const std::string& dataDirectory, const std::vector<std::string>& names,
            const std::vector<ShipmentBytes>& requests) {
    const VornHandle a = current_.start(dataDirectory), b = baseline_.start(dataDirectory);
    for (std::size_t i = 0; i < requests.size(); ++i) {
      ShipmentBytes x = requests[i], y = requests[i];
      current_.rate(a, x);
      baseline_.rate(b, y);
      compare(source + " " + names[i], x, y);
    }
    current_.end(a);
    baseline_.end(b);
  }

  void compareCodes(const std::string& what, int current, int baseline) {
    ++compared_;
    if (current == baseline) return;
    ++differing_;
    std::cout << what << ": start-up " << current << " against " << baseline << '\n';
  }

  void compare(const std::string& what, const ShipmentBytes& current, const ShipmentBytes& baseline) {
    ++compared_;
    if (current == baseline) return;
    ++differing_;
    std::size_t at = 0;
    while (current[at] == baseline[at]) ++at;
    std::cout << what << ": answers differ from byte " << at << " (code \"" << std::string_view(current.data() + 3, 4)
              << "\" against \"" << std::string_view(baseline.data() + 3, 4) << "\")\n";
  }

  const RatingEngineLibrary& current() const { return current_; }
  const RatingEngineLibrary& baseline() const { return baseline_; }
  std::size_t compared() const { return compared_; }
  std::size_t differing() const { return differing_; }

 private:
  const RatingEngineLibrary& current_;
  const RatingEngineLibrary& baseline_;
  std::size_t compared_ = 0;
  std::size_t differing_ = 0;
};

// The mix's requests in every mode, each twice in a row.
void CompareMix(Comparison& comparison, const Mix& mix) {
  std::vector<std::string> names;
  std::vector<ShipmentBytes> requests;
  for (std::size_t i = 0; i < mix.requests.size(); ++i)
    for (const char mode : {'1', '0', '2', 'P', 'S'})
      for (const char* pass : {"first", "again"}) {
        names.push_back(mix.names[i] + " mode " + mode + " " + pass);
        requests.push_back(mix.requests[i]);
        requests.back()[10] = mode;
      }
  comparison.rate(mix.name, mix.dataDirectory, names, requests);
}

void CompareRecordCorpus(Comparison& comparison) {
  std::vector<std::string> names;
  std::vector<ShipmentBytes> requests;
  for (const fs::path& input : SortedFiles(QIV_RECORD_CORPUS)) {
    names.push_back(input.filename().string());
    requests.push_back(RecordFromInput(ReadWhole(input)));
  }
  comparison.rate("record corpus", QIV_DATA_DIR, names, requests);
}

// Starts an engine on the folder: its start-up code (0 when started) and,
// when started, its handle.
int Start(const RatingEngineLibrary& library, const std::string& folder, VornHandle& handle) {
  try {
    handle = library.start(folder);
    return 0;
  } catch (const std::runtime_error&) {
    handle = nullptr;
    return 1;
  }
}

void CompareDataFileCorpus(Comparison& comparison, const Mix& samples) {
  platform::testing::TempDirectory copy;
  std::vector<std::string> names, originals;
  for (const fs::path& file : SortedFiles(QIV_BENCH_DATA_DIR)) {
    names.push_back(file.filename().string());
    originals.push_back(ReadWhole(file));
    WriteWhole(copy / names.back(), originals.back());
  }
  if (names.empty()) return;
  const std::string folder = copy.withSeparator();
  for (const fs::path& input : SortedFiles(QIV_DATA_FILE_CORPUS)) {
    const std::string bytes = ReadWhole(input);
    if (bytes.empty()) continue;
    const std::size_t index = static_cast<unsigned char>(bytes[0]) % names.size();
    WriteWhole(copy / names[index], std::string_view(bytes).substr(1));
    const std::string what = "data-file corpus " + input.filename().string() + " (" + names[index] + ")";
    VornHandle a, b;
    const int codeA = Start(comparison.current(), folder, a), codeB = Start(comparison.baseline(), folder, b);
    comparison.compareCodes(what, codeA, codeB);
    if (codeA == 0 && codeB == 0)
      for (std::size_t i = 0; i < samples.requests.size(); ++i) {
        ShipmentBytes x = samples.requests[i], y = samples.requests[i];
        comparison.current().rate(a, x);
        comparison.baseline().rate(b, y);
        comparison.compare(what + " " + samples.names[i], x, y);
      }
    if (a != nullptr) comparison.current().end(a);
    if (b != nullptr) comparison.baseline().end(b);
    WriteWhole(copy / names[index], originals[index]);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string baseline = bench::TakeOption(argc, argv, "baseline");
  std::string engine = bench::TakeOption(argc, argv, "engine");
  if (engine.empty()) engine = bench::BuiltEngine();
  if (baseline.empty() || argc != 1) {
    std::cerr << "usage: engine_answers --baseline=PATH [--engine=PATH]\n";
    return 2;
  }
  const EngineCopy current(engine, 1), base(baseline, 1);
  Comparison comparison(current.library(), base.library());
  const Mix samples = bench::SampleMix();
  for (const Mix& mix : {samples, bench::TableSampleMix(), bench::ClassTariffMix()}) CompareMix(comparison, mix);
  CompareRecordCorpus(comparison);
  CompareDataFileCorpus(comparison, samples);
  std::cout << comparison.compared() << " answers compared, " << comparison.differing() << " differ\n";
  return comparison.differing() == 0 ? 0 : 1;
}
