// Learning of changes to folders from the kernel (inotify) instead of
// looking at them: what changed since the last look costs one non-blocking
// read, and nothing changed costs that read alone.
//
// A folder is watched with every directory that leads to it, so that a
// folder moved away, removed or put in place of another under its name
// (a symbolic link turned to another folder, say) counts as changed as a
// whole. Inside the folder every entry written, touched, made, removed or
// renamed is told by its name; the kernel queues the event when the change
// is made, so a look after a change has returned sees it.
//
// Only folders the kernel sees every change of are watched: absolute paths
// on local file systems (ext4, xfs, btrfs, tmpfs and the like). A relative
// path (it follows the current directory), a network or user-space file
// system (whose other clients' changes are not told), a folder that does not
// exist and a process or user out of instances or watches are refused, and
// the caller looks at those folders itself. At most kMaxInstances watches
// exist at once in a process, so that many threads do not use up the
// user's instances for other programs. One owner (thread) at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class FolderWatch {
 public:
  static constexpr int kMaxInstances = 32;

  FolderWatch() = default;
  ~FolderWatch();
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // Starts watching a folder (a native path, with or without a trailing
  // separator) and the directories that lead to it: the folder's number,
  // or nothing when it cannot be watched (see above).
  std::optional<int> add(const std::string& folder);
  // Stops watching a folder (its number is not used again).
  void remove(int folder);

  // What a look found changed: an entry of a watched folder, its contents
  // (written or touched) or the entry itself (made, removed, renamed), by
  // its name; or the whole folder, which is then no longer watched.
  enum class Change { kContents, kEntry, kFolder };
  using Changed = std::function<void(int folder, Change change, std::string_view name)>;
  // One look: a single read when nothing is pending. When the kernel lost
  // events, or the notification can no longer be read, every folder is
  // told as changed as a whole.
  void poll(const Changed& changed);

  // How many reads the looks made, for tests of the bookkeeping.
  std::uint64_t reads() const { return reads_; }

 private:
  // What a kernel watch stands for: a folder's own entries (empty child),
  // or the entry child of a directory leading to a folder.
  struct Use {
    int folder;
    std::string child;
  };
  bool open();
  std::optional<int> watchDirectory(const std::string& path, std::uint32_t mask);
  void dropWatch(int wd);
  void allChanged(const Changed& changed);

  int fd_ = -1;
  int nextFolder_ = 0;
  std::unordered_map<int, std::vector<Use>> uses_;       // by kernel watch
  std::unordered_map<int, std::vector<int>> watchesOf_;  // kernel watches by folder
  std::uint64_t reads_ = 0;
};

}  // namespace platform
