#include "platform/kernel/folder_watch.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace platform {
namespace {

std::atomic<int> instances{0};

// The entries of a watched folder: written, touched, made, removed, renamed;
// and the folder itself moved or removed.
constexpr std::uint32_t kFolderMask = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                                      IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
// A directory leading to a folder: its entries made, removed or renamed
// (the next step of the path among them), and itself moved or removed.
constexpr std::uint32_t kLeadingMask =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
constexpr std::uint32_t kSelfGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT;

// File systems whose every change the kernel makes itself, and so tells.
bool KernelSeesEveryChange(const std::string& folder) {
  struct statfs fs {};
  if (::statfs(folder.c_str(), &fs) != 0) return false;
  switch (static_cast<std::uint64_t>(fs.f_type)) {
    case 0xEF53:      // ext2, ext3, ext4
    case 0x58465342:  // xfs
    case 0x9123683E:  // btrfs
    case 0x01021994:  // tmpfs
    case 0xF2F52010:  // f2fs
    case 0x3153464A:  // jfs
    case 0x52654973:  // reiserfs
    case 0x2FC12FC1:  // zfs
    case 0xCA451A4E:  // bcachefs
    case 0x794C7630:  // overlay
    case 0x4D44:      // vfat
    case 0x2011BAB0:  // exfat
    case 0x7366746E:  // ntfs3
    case 0x482B:      // hfs+
      return true;
    default: return false;
  }
}

}  // namespace

FolderWatch::~FolderWatch() {
  if (fd_ < 0) return;
  ::close(fd_);
  instances.fetch_sub(1);
}

bool FolderWatch::open() {
  if (fd_ >= 0) return true;
  if (instances.fetch_add(1) >= kMaxInstances) {
    instances.fetch_sub(1);
    return false;
  }
  fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ < 0) instances.fetch_sub(1);
  return fd_ >= 0;
}

std::optional<int> FolderWatch::watchDirectory(const std::string& path, std::uint32_t mask) {
  const int wd = ::inotify_add_watch(fd_, path.c_str(), mask | IN_MASK_ADD);
  if (wd < 0) return std::nullopt;
  return wd;
}

std::optional<int> FolderWatch::add(const std::string& given) {
  std::string folder = given;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (folder.empty() || folder.front() != '/' || !KernelSeesEveryChange(folder) || !open()) return std::nullopt;
  const int id = nextFolder_++;
  // The folder first, then each directory leading to it, from the nearest:
  // a change made meanwhile to what lies below is told by a watch already
  // in place, or is seen by the caller's reading after this returns.
  std::vector<std::pair<std::string, std::string>> steps{{folder, ""}};
  for (std::string below = folder; below.size() > 1;) {
    const std::size_t at = below.rfind('/');
    std::string above = at == 0 ? "/" : below.substr(0, at);
    steps.emplace_back(above, below.substr(at + 1));
    below = std::move(above);
  }
  for (const auto& [path, child] : steps) {
    const std::optional<int> wd = watchDirectory(path, child.empty() ? kFolderMask : kLeadingMask);
    if (!wd) {
      remove(id);
      return std::nullopt;
    }
    uses_[*wd].push_back(Use{id, child});
    watchesOf_[id].push_back(*wd);
  }
  return id;
}

void FolderWatch::dropWatch(int wd) {
  const auto it = uses_.find(wd);
  if (it == uses_.end() || !it->second.empty()) return;
  uses_.erase(it);
  ::inotify_rm_watch(fd_, wd);
}

void FolderWatch::remove(int folder) {
  const auto it = watchesOf_.find(folder);
  if (it == watchesOf_.end()) return;
  for (const int wd : it->second) {
    auto& uses = uses_[wd];
    std::erase_if(uses, [folder](const Use& u) { return u.folder == folder; });
    dropWatch(wd);
  }
  watchesOf_.erase(it);
}

void FolderWatch::allChanged(const Changed& changed) {
  std::vector<int> folders;
  for (const auto& [folder, watches] : watchesOf_) folders.push_back(folder);
  for (const int folder : folders) remove(folder);
  for (const int folder : folders) changed(folder, Change::kFolder, {});
}

void FolderWatch::poll(const Changed& changed) {
  if (fd_ < 0 || watchesOf_.empty()) return;
  alignas(inotify_event) std::array<char, 16384> buffer;
  struct Found {
    int folder;
    Change change;
    std::string name;
  };
  std::vector<Found> found;
  for (;;) {
    ++reads_;
    const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) break;
    if (n <= 0) {
      allChanged(changed);
      return;
    }
    for (std::size_t at = 0; at + sizeof(inotify_event) <= static_cast<std::size_t>(n);) {
      inotify_event event;
      std::memcpy(&event, buffer.data() + at, sizeof event);
      const std::string_view name(buffer.data() + at + sizeof event,
                                  strnlen(buffer.data() + at + sizeof event, event.len));
      at += sizeof event + event.len;
      if ((event.mask & IN_Q_OVERFLOW) != 0) {
        allChanged(changed);
        return;
      }
      const auto uses = uses_.find(event.wd);
      if (uses == uses_.end()) continue;
      const Change entryChange = (event.mask & (IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO)) != 0
                                     ? Change::kEntry
                                     : Change::kContents;
      for (const Use& use : uses->second) {
        if ((event.mask & kSelfGone) != 0)
          found.push_back({use.folder, Change::kFolder, {}});
        else if (use.child.empty())
          found.push_back({use.folder, entryChange, std::string(name)});
        else if (name == use.child)
          found.push_back({use.folder, Change::kFolder, {}});
      }
    }
  }
  // Folders changed as a whole are no longer watched: the caller watches
  // what stands under the name now.
  for (const Found& f : found)
    if (f.change == Change::kFolder) remove(f.folder);
  for (const Found& f : found) changed(f.folder, f.change, f.name);
}

}  // namespace platform
