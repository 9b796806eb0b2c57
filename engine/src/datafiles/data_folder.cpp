#include "datafiles/data_folder.h"

#include <algorithm>

#include "platform/kernel/fixed_format.h"

namespace vorn {
namespace {

std::string FolderPath(std::string_view folder) {
  return platform::WithTrailingSeparator(platform::NativePath(folder));
}

using Change = platform::FolderWatch::Change;

}  // namespace

DataFolder::DataFolder(std::string folder, DataFolders* owner) : folder_(FolderPath(folder)), owner_(owner) {}

DataFolder::~DataFolder() {
  if (watchId_) {
    owner_->watch().remove(*watchId_);
    owner_->byWatch_.erase(*watchId_);
  }
}

void DataFolder::forget() {
  ++listing_;
  names_.reset();
  stamp_.reset();
  settled_ = false;
  if (!handles_.empty()) ++generation_;
  handles_.clear();
}

void DataFolder::dropHandle(std::string_view entry) {
  const auto it = handles_.find(std::string(entry));
  if (it == handles_.end()) return;
  handles_.erase(it);
  ++generation_;
}

void DataFolder::changed(Change change, std::string_view name) {
  switch (change) {
    case Change::kFolder:
      owner_->byWatch_.erase(*watchId_);
      watchId_.reset();
      forget();
      return;
    case Change::kEntry:
      ++listing_;
      names_.reset();
      dropHandle(name);
      return;
    case Change::kContents: dropHandle(name); return;
  }
}

bool DataFolder::refresh() {
  if (inRating_ && lookedAt_) return names_.has_value();
  lookedAt_ = inRating_;
  if (watchId_) {
    // Out of a rating (or looked at again) the watch is asked here; in a
    // rating it was asked as the rating began.
    if (!inRating_ || !owner_->inRating_) owner_->poll();
  }
  if (watchId_) {
    if (!names_) names_ = platform::ReadFolderNames(folder_);
    return names_.has_value();
  }
  const std::optional<platform::FolderStamp> now = platform::StampFolder(folder_);
  if (now && names_ && stamp_ == now && settled_) return true;
  forget();
  if (!now) return false;
  // Watched from now on when it can be: the watch is in place before the
  // names are read, so no change after the reading goes untold.
  if (owner_ != nullptr) {
    watchId_ = owner_->watch().add(folder_);
    if (watchId_) {
      owner_->byWatch_[*watchId_] = this;
      names_ = platform::ReadFolderNames(folder_);
      return names_.has_value();
    }
  }
  names_ = platform::ReadFolderNames(folder_);
  stamp_ = now;
  settled_ = platform::IsSettled(*now);
  return names_.has_value();
}

void DataFolder::beginRating() {
  inRating_ = true;
  lookedAt_ = false;
  refresh();
}

void DataFolder::lookAgain() {
  lookedAt_ = false;
  if (watchId_) owner_->poll();
  refresh();
}

void DataFolder::endRating() {
  if (watchId_) {
    const auto open = std::count_if(handles_.begin(), handles_.end(), [](const auto& h) { return h.second->isOpen(); });
    if (static_cast<std::size_t>(open) > kMaxHandles) forget();
  } else {
    for (auto& [name, file] : handles_) file->releaseContents();
    if (!settled_ || handles_.size() > kMaxHandles) forget();
  }
  inRating_ = false;
  lookedAt_ = false;
}

std::optional<std::string> DataFolder::find(std::string_view name) {
  if (!refresh()) return std::nullopt;
  const auto it = names_->find(platform::FoldCase(platform::TrimTrailingBlanks(name)));
  if (it == names_->end()) return std::nullopt;
  return it->second;
}

std::shared_ptr<platform::File> DataFolder::open(std::string_view name) {
  const std::optional<std::string> entry = find(name);
  if (!entry) return nullptr;
  auto it = handles_.find(*entry);
  if (it == handles_.end()) {
    std::optional<platform::File> file = platform::File::OpenReadOnly(folder_ + *entry);
    if (!file && closeUnusedHandles()) file = platform::File::OpenReadOnly(folder_ + *entry);  // out of descriptors?
    if (!file) return nullptr;
    it = handles_.emplace(*entry, std::make_shared<platform::File>(std::move(*file))).first;
  }
  hold(*it->second);
  return it->second;
}

bool DataFolder::closeUnusedHandles() {
  const std::size_t before = handles_.size();
  std::erase_if(handles_, [](const auto& entry) { return entry.second.use_count() == 1 && entry.second->isOpen(); });
  return handles_.size() < before;
}

void DataFolder::hold(platform::File& file) const {
  if (watchId_) {
    // Kept whole, the descriptor is no longer needed.
    if (file.keepContents(kKeptFileLimit)) file.closeDescriptor();
  } else if (inRating_) {
    file.holdContents(kHeldFileLimit);
  }
}

DataFolder& DataFolders::at(std::string_view folder) {
  // Callers ask for the same one or two paths again and again.
  for (const auto& [given, known] : lastGiven_)
    if (known != nullptr && given == folder) return *known;
  DataFolder& found = lookUp(folder);
  lastGiven_[1] = std::move(lastGiven_[0]);
  lastGiven_[0] = {std::string(folder), &found};
  return found;
}

DataFolder& DataFolders::lookUp(std::string_view folder) {
  if (const auto named = byGivenName_.find(std::string(folder)); named != byGivenName_.end()) return *named->second;
  const std::string path = FolderPath(folder);
  auto it = folders_.find(path);
  if (it == folders_.end()) {
    it = folders_.emplace(path, std::make_unique<DataFolder>(path, this)).first;
    if (inRating_) it->second->beginRating();
  }
  byGivenName_.emplace(folder, it->second.get());
  return *it->second;
}

void DataFolders::poll() {
  watch_.poll([this](int folder, Change change, std::string_view name) {
    if (const auto it = byWatch_.find(folder); it != byWatch_.end()) it->second->changed(change, name);
  });
}

void DataFolders::beginRating() {
  inRating_ = true;
  poll();
  for (auto& [path, folder] : folders_) folder->beginRating();
}

void DataFolders::endRating() {
  for (auto& [path, folder] : folders_) folder->endRating();
  inRating_ = false;
}

void DataFolders::forget() {
  for (auto& [path, folder] : folders_) folder->forget();
}

}  // namespace vorn
