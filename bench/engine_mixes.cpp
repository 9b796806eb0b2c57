#include "engine_mixes.h"

#include <algorithm>
#include <cstring>

namespace bench {
namespace {

Mix LoadMix(std::string name, const std::string& folder, std::string dataDirectory) {
  Mix mix{std::move(name), std::move(dataDirectory), {}, {}};
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".shipment") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    mix.names.push_back(file.filename().string());
    mix.requests.push_back(rate_tool::LoadSampleShipment(file.string()));
  }
  return mix;
}

}  // namespace

Mix ClassTariffMix() { return LoadMix("classes", QIV_CLASS_SHIPMENTS, QIV_DATA_DIR); }
Mix SampleMix() { return LoadMix("samples", QIV_SAMPLE_SHIPMENTS, QIV_DATA_DIR); }
Mix TableSampleMix() { return LoadMix("tables", std::string(QIV_SAMPLE_SHIPMENTS) + "/tables", QIV_TABLE_DATA_DIR); }

std::string BuiltEngine() { return VORN32_LIBRARY; }

EngineCopy::EngineCopy(const std::string& library, int useCriticalSection) {
  std::filesystem::path file(library);
  if (std::filesystem::is_directory(file)) file /= "VORN32.so";
  std::filesystem::copy_file(file, dir_ / "VORN32.so");
  dir_.write("kqDll.ini", "[Options]\r\nUseCriticalSection=" + std::to_string(useCriticalSection) + "\r\n");
  library_ = std::make_unique<RatingEngineLibrary>(dir_.withSeparator());
}

std::vector<ShipmentBytes> RateOnce(const RatingEngineLibrary& library, const Mix& mix) {
  const VornHandle handle = library.start(mix.dataDirectory);
  std::vector<ShipmentBytes> answers;
  for (ShipmentBytes record : mix.requests) {
    library.rate(handle, record);
    answers.push_back(record);
  }
  library.end(handle);
  return answers;
}

std::string TakeOption(int& argc, char** argv, const std::string& name) {
  const std::string prefix = "--" + name + "=";
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) != 0) continue;
    std::string value = argv[i] + prefix.size();
    std::copy(argv + i + 1, argv + argc, argv + i);
    --argc;
    return value;
  }
  return {};
}

}  // namespace bench
