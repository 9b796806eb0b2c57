#include "engine_state/tariff_files.h"

#include <cctype>
#include <cstring>

#include "engine_state/rating_engine.h"
#include "errors/engine_error.h"
#include "formats/factor_file.h"
#include "platform/kernel/byte_record.h"
#include "platform/kernel/fixed_format.h"
#include "platform/kernel/path.h"

namespace vorn {
namespace {

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

}  // namespace

platform::FieldSpan SuffixFieldOf(char letter) {
  switch (letter) {
    case 'A':
    case 'L': return {17, 2};
    case 'I':
    case 'J': return {27, 2};
    case 'M':
    case 'R':
    case 'Z': return {29, 2};
    case 'T': return {31, 2};
    case 'E': return {35, 2};
    case 'C':
    case 'F': return {37, 2};
    case 'B':
    case 'K':
    case 'P':
    case 'Q':
    case 'Y':
    case 'O':
    case 'H':
    case 'D':
    case 'X':
    case 'N': return {33, 2};
    // U and V (and any other letter) have no field of their own: the
    // record's sequence, its default file-name suffix, stands in.
    default: return {12, 2};
  }
}

std::string TariffFileSuffix(const CurrentTariff& t, char letter) {
  const platform::FieldSpan field = SuffixFieldOf(letter);
  const char* at = field.offset == 12   ? t.sequence.data()
                   : field.offset == 17 ? t.laneDigitsAndName.data()
                                        : t.suffixes.data() + (field.offset - 27);
  std::string suffix(at, 2);
  if (IsLetter(suffix[0])) suffix = std::string(t.sequence.data(), 2);
  return suffix;
}

std::int16_t OpenErrorOf(char letter) {
  switch (letter) {
    case 'A': return code::kCantOpenLaneAdjustments;
    case 'B': return code::kCantOpenLightBase;
    case 'K': return code::kCantOpenLightMatrix;
    case 'C': return code::kCantOpenClassFactors;
    case 'E': return code::kCantOpenCityFile;
    case 'F': return code::kCantOpenFactorFile;
    case 'H': return code::kCantOpenRateBasisAddOns;
    case 'I':
    case 'J': return code::kCantOpenMatrix;
    case 'L': return code::kCantOpenLaneList;
    case 'M': return code::kCantOpenMinimums;
    case 'N': return code::kCantOpenNFile;
    case 'O': return code::kCantOpenCityAddOns;
    case 'P':
    case 'Q':
    case 'Y': return code::kCantOpenPointFile;
    case 'R': return code::kCantOpenRateFile;
    case 'T': return code::kCantOpenWeightTypes;
    case 'X': return code::kCantOpenXFile;
    case 'Z': return code::kCantOpenZipPairs;
    default: return code::kTariffFilesNotFound;
  }
}

std::size_t TariffFiles::slot(char letter) { return static_cast<std::size_t>(letter - 'A') % 26; }

std::shared_ptr<platform::File> TariffFiles::resolve(RatingEngine& engine, char letter, std::string_view name,
                                                     std::string_view suffix) {
  DataFolder& folder = engine.folders.at(engine.dataPath);
  // (built in registers: bytes stored and read back as words would wait)
  std::array<std::uint64_t, 2> key{};
  const auto put = [&key](std::size_t at, char c) {
    key[at / 8] |= static_cast<std::uint64_t>(static_cast<unsigned char>(c)) << (8 * (at % 8));
  };
  put(0, letter);
  for (std::size_t i = 0; i < name.size() && i < 8; ++i) put(1 + i, name[i]);
  for (std::size_t i = 0; i < suffix.size() && i < 2; ++i) put(9 + i, suffix[i]);
  if (!folder.look()) return nullptr;
  for (Answered& a : answered_) {
    if (a.key != key || a.folder != &folder) continue;
    if (a.generation == folder.generation() && a.listing == folder.listing()) {
      if (a.file) folder.hold(*a.file);
      return a.file;
    }
    a = Answered{};
  }
  std::string fileName(name.substr(0, 8));
  fileName.append(1, '.').append(1, letter).append(suffix);
  std::shared_ptr<platform::File> file = folder.open(fileName);
  answered_[nextAnswered_] = Answered{key, &folder, folder.generation(), folder.listing(), file};
  nextAnswered_ = (nextAnswered_ + 1) % answered_.size();
  return file;
}

std::shared_ptr<platform::File> TariffFiles::openTariffFile(RatingEngine& engine, char letter,
                                                            const std::string& suffix, std::string_view requestedName) {
  std::string_view name = platform::TrimTrailingBlanks(engine.currentTariff.name());
  if (letter == 'D' && engine.currentTariff.tariffType == 'Y') name = requestedName;
  std::shared_ptr<platform::File> file = resolve(engine, letter, name, suffix);
  if (file) engine.binaryLog.fileOpened(file->path());
  const std::size_t s = slot(letter == 'J' ? 'I' : letter);
  folders_[s] = &engine.folders.at(engine.dataPath);
  generations_[s] = folders_[s]->generation();
  return file;
}

std::shared_ptr<platform::File> TariffFiles::openApart(RatingEngine& engine, char letter) {
  std::shared_ptr<platform::File> file =
      resolve(engine, letter, platform::TrimTrailingBlanks(engine.currentTariff.name()),
              TariffFileSuffix(engine.currentTariff, letter));
  if (file) engine.binaryLog.fileOpened(file->path());
  return file;
}

void TariffFiles::beginRating() {
  // What the folders no longer vouch for is let go, so that no file's old
  // contents outlive its change here.
  for (Answered& a : answered_)
    if (a.folder != nullptr && (a.generation != a.folder->generation() || a.listing != a.folder->listing()))
      a = Answered{};
  if (closedRate_.folder != nullptr && closedRate_.generation != closedRate_.folder->generation())
    closedRate_ = ClosedRateFile{};
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::size_t s = slot(letter);
    if (files_[s] && folders_[s] != nullptr && generations_[s] != folders_[s]->generation()) {
      close(letter);
      lastSeen_.reset();
    }
  }
}

std::int16_t TariffFiles::open(RatingEngine& engine, char letter, std::string_view requestedName) {
  if (letter < 'A' || letter > 'Z') return code::kTariffFilesNotFound;
  const bool matrix = letter == 'I' || letter == 'J';
  std::shared_ptr<platform::File>& handle = files_[slot(matrix ? 'I' : letter)];
  if (letter == 'N' || letter == 'O' || letter == 'H') handle.reset();
  if (matrix && handle && matrixLetter_ != letter) handle.reset();
  if (handle && letter == 'F') {
    // Rewound: the text already read, while the folder vouches for the
    // handle and the file's contents are the ones it was read from.
    DataFolder* folder = folders_[slot('F')];
    if (folder != nullptr && folder->look() && generations_[slot('F')] == folder->generation()) {
      folder->hold(*handle);
      if (handle->contentsId() != 0 && handle->contentsId() == factorTextId_) return 0;
    }
  }
  if (handle && letter != 'F') return 0;
  handle.reset();

  const std::string suffix = TariffFileSuffix(engine.currentTariff, letter);
  if (letter == 'R' && reopenClosedRateFile(engine, suffix)) return 0;
  std::shared_ptr<platform::File> file = openTariffFile(engine, letter, suffix, requestedName);
  if (!file && letter == 'D') file = openTariffFile(engine, letter, "99", requestedName);
  if (!file) return letter == 'D' ? 0 : OpenErrorOf(letter);

  if (letter == 'R') {
    rateIndex_ = ReadRateIndex(*file);
    openRateName_ = RateFileName(engine.currentTariff, suffix);
  }
  if (letter == 'F') {
    std::optional<std::string> text = platform::ReadWholeWithin(*file, kMaxFactorFileSize);
    if (!text) return code::kCantReadFactorFile;
    factorText_ = std::move(*text);
    factorTextId_ = file->contentsId();
  }
  if (matrix) matrixLetter_ = letter;
  handle = std::move(file);
  return 0;
}

std::array<char, 10> TariffFiles::RateFileName(const CurrentTariff& tariff, const std::string& suffix) {
  std::array<char, 10> name{};
  const std::string_view tariffName = tariff.name();
  std::copy_n(tariffName.begin(), std::min<std::size_t>(tariffName.size(), 8), name.begin());
  std::copy_n(suffix.begin(), std::min<std::size_t>(suffix.size(), 2), name.begin() + 8);
  return name;
}

bool TariffFiles::reopenClosedRateFile(RatingEngine& engine, const std::string& suffix) {
  ClosedRateFile& closed = closedRate_;
  const std::size_t s = slot('R');
  // The folder must still vouch for the handle (looked at now, out of a
  // rating), and the name be the one the current tariff gives.
  if (!closed.file || closed.folder == nullptr || closed.name != RateFileName(engine.currentTariff, suffix) ||
      &engine.folders.at(engine.dataPath) != closed.folder || !closed.folder->look() ||
      closed.generation != closed.folder->generation())
    return false;
  closed.folder->hold(*closed.file);
  if (closed.file->contentsId() == 0 || closed.file->contentsId() != closed.contentsId) return false;
  engine.binaryLog.fileOpened(closed.file->path());
  files_[s] = std::move(closed.file);
  folders_[s] = closed.folder;
  generations_[s] = closed.generation;
  rateIndex_ = std::move(closed.index);
  openRateName_ = closed.name;
  closed = ClosedRateFile{};
  return true;
}

platform::File* TariffFiles::file(char letter) {
  if (letter < 'A' || letter > 'Z') return nullptr;
  const bool matrix = letter == 'I' || letter == 'J';
  if (matrix && matrixLetter_ != letter) return nullptr;
  const std::shared_ptr<platform::File>& handle = files_[slot(matrix ? 'I' : letter)];
  if (!handle) return nullptr;
  if (DataFolder* folder = folders_[slot(matrix ? 'I' : letter)]) folder->hold(*handle);
  return handle.get();
}

bool TariffFiles::isOpen(char letter) const {
  if (letter < 'A' || letter > 'Z') return false;
  if (letter == 'J') return matrixLetter_ == 'J' && files_[slot('I')] != nullptr;
  if (letter == 'I') return matrixLetter_ == 'I' && files_[slot('I')] != nullptr;
  return files_[slot(letter)] != nullptr;
}

void TariffFiles::close(char letter) {
  if (letter < 'A' || letter > 'Z') return;
  const bool matrix = letter == 'I' || letter == 'J';
  std::shared_ptr<platform::File>& handle = files_[slot(matrix ? 'I' : letter)];
  if (letter == 'R' && handle && handle->contentsId() != 0) {
    closedRate_.name = openRateName_;
    closedRate_.folder = folders_[slot('R')];
    closedRate_.generation = generations_[slot('R')];
    closedRate_.contentsId = handle->contentsId();
    closedRate_.file = std::move(handle);
    closedRate_.index = std::move(rateIndex_);
  }
  handle.reset();
  if (matrix) matrixLetter_ = 0;
  if (letter == 'F') {
    factorText_.clear();
    factorTextId_ = 0;
  }
  if (letter == 'R') rateIndex_.clear();
}

void TariffFiles::closeAll() {
  for (char letter = 'A'; letter <= 'Z'; ++letter) close(letter);
  closedRate_ = ClosedRateFile{};
  answered_.fill(Answered{});
  lastSeen_.reset();
}

void TariffFiles::closeOnTariffChange(const CurrentTariff& current) {
  if (lastSeen_ && *lastSeen_ == current) return;
  for (char letter : {'E', 'F', 'I', 'M', 'P', 'Q', 'Y', 'O', 'R', 'T', 'B', 'K'}) close(letter);
  lastSeen_ = current;
}

}  // namespace vorn
