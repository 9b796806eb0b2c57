// One folder of data files as the engine reads it: which names it holds and
// the files opened in it, with what they contain.
//
// Freshness. A folder the kernel tells of changes to (platform::FolderWatch:
// absolute paths on local file systems) is watched: names, open handles and
// the files' whole contents are kept from one rating to the next, and each
// rating asks the engine's watch once what changed (one read, which finds
// nothing in steady state). A file written or touched in place loses its
// kept contents, a name made, removed or renamed the folder's names and that
// file's handle, and the folder moved, removed or replaced under its name
// (also through a directory leading to it) everything; the next use reads
// anew. Contents are kept up to kKeptFileLimit bytes a file, and once kept
// the file's descriptor is closed, so the memory they take is bounded by the
// files of the folder the engine uses, and descriptors by kMaxHandles.
//
// A folder that cannot be watched is looked at once per rating: its stamp
// (device, inode, modification and change times). Creating, removing or
// renaming an entry changes those times, so when the stamp is the one the
// names were read with, the names are still the folder's and every kept
// handle still belongs to its name; a file rewritten in place keeps its
// inode, and files are read anew in every rating. On file systems whose time
// stamps are coarse, a change made in the same tick as the last one would
// keep the stamp: names and handles are therefore kept past a rating only
// once the folder's times lie more than two seconds in the past
// (platform::IsSettled); a folder changed more recently is read again and
// its files reopened at every rating. Within a rating each file opened there
// is read once: a small file whole, a larger one measured once
// (platform::File::holdContents); the copy is dropped when the rating ends.
//
// At most kMaxHandles descriptors are kept open per folder and engine past a
// rating, and an open that fails first closes the handles no one holds and
// tries again, so that many engines cannot run the process out of
// descriptors.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "datafiles/file_bounds.h"
#include "platform/kernel/file.h"
#include "platform/kernel/folder_watch.h"
#include "platform/kernel/path.h"

namespace vorn {

class DataFolders;

class DataFolder {
 public:
  // Files up to this size are read whole once per rating (a folder looked
  // at), or kept whole across ratings (a watched folder).
  static constexpr std::size_t kHeldFileLimit = 64 * 1024;
  static constexpr std::size_t kKeptFileLimit = kOpenEndedFileLimit;
  static constexpr std::size_t kMaxHandles = 32;

  // A folder of the engine's folders, watched through their watch when it
  // can be (null: never).
  DataFolder(std::string folder, DataFolders* owner = nullptr);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::string& path() const { return folder_; }

  // Starts a rating: the folder's stamp is taken (one look) and what no
  // longer describes the folder is forgotten.
  void beginRating();
  // Ends a rating: copies of file contents are dropped, and the names and
  // handles of a folder that is not settled are forgotten.
  void endRating();
  // Looks at the folder again within a rating, for a file read under a lock
  // that its writer held while the rating began: what the writer did
  // meanwhile (a file replaced by rename) is seen.
  void lookAgain();

  // Looks at the folder (or asks the watch) once in a rating, and at each
  // call out of one, forgetting what no longer describes it: whether its
  // names can be read.
  bool look() { return refresh(); }

  // The folder's entry for name without regard to case (trailing blanks of
  // the name are not part of it); nothing when the folder has none.
  std::optional<std::string> find(std::string_view name);
  // The file of that name, opened or kept open, its contents held for the
  // rating; null when the folder has no such file or it does not open. A
  // holder of the handle must let it go when generation() has changed.
  std::shared_ptr<platform::File> open(std::string_view name);
  // Holds a file's contents for the rating in progress (nothing out of one),
  // or keeps them while the file is unchanged (a watched folder).
  void hold(platform::File& file) const;
  // Whether the kernel tells of this folder's changes.
  bool isWatched() const { return watchId_.has_value(); }
  // What the watch told of this folder.
  void changed(platform::FolderWatch::Change change, std::string_view name);

  // Forgets the names and closes every handle.
  void forget();
  // Counts the times handles were forgotten, so that holders of handles
  // know when theirs are gone.
  std::uint64_t generation() const { return generation_; }
  // Counts the times the folder's names were forgotten, so that whoever
  // found a name missing knows when to look again.
  std::uint64_t listing() const { return listing_; }

 private:
  // Reads the names again unless the stamp taken for this rating (or, out
  // of a rating, now) is the one they were read with.
  bool refresh();
  // Closes the handles no one else holds (when an open fails, the process
  // may be out of descriptors); whether any was closed.
  bool closeUnusedHandles();

  // Drops the handle of an entry (and its kept contents).
  void dropHandle(std::string_view entry);

  std::string folder_;  // native, with a trailing separator
  DataFolders* owner_ = nullptr;
  std::optional<int> watchId_;
  bool inRating_ = false;
  bool lookedAt_ = false;  // the stamp was taken in this rating
  std::optional<platform::FolderStamp> stamp_;
  bool settled_ = false;
  std::optional<std::unordered_map<std::string, std::string>> names_;
  std::unordered_map<std::string, std::shared_ptr<platform::File>> handles_;
  std::uint64_t generation_ = 0;
  std::uint64_t listing_ = 0;
};

// The folders of one engine, by path: the data path and the path of the
// effective table are often the same folder. One watch tells of changes to
// all of them, read once per rating.
class DataFolders {
 public:
  DataFolders() = default;
  DataFolders(const DataFolders&) = delete;
  DataFolders& operator=(const DataFolders&) = delete;

  DataFolder& at(std::string_view folder);
  void beginRating();
  void endRating();
  void forget();

  // Asks the watch what changed and tells the folders.
  void poll();
  platform::FolderWatch& watch() { return watch_; }

 private:
  DataFolder& lookUp(std::string_view folder);

  // (the folders go first: each stops its watch as it goes)
  platform::FolderWatch watch_;
  std::unordered_map<int, DataFolder*> byWatch_;                          // by the watch's folder number
  std::unordered_map<std::string, DataFolder*> byGivenName_;              // by the path as callers give it
  std::array<std::pair<std::string, DataFolder*>, 2> lastGiven_{};        // the paths last asked for
  std::unordered_map<std::string, std::unique_ptr<DataFolder>> folders_;  // by native path
  bool inRating_ = false;

  friend class DataFolder;  // registers its watch number
};

}  // namespace vorn
