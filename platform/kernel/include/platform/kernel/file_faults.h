// Faults a test injects into the system's own file writing. Every write,
// flush to disk, rename and cut (truncation) that the file helpers make
// (replace_file.h, append_file.h, new_file.h, copy_file.h) passes one check;
// the steps of the kinds a fault names are counted from the moment it is
// set, and the n-th fails with an errno, or ends the process there as a
// crash would (a write first writes half its bytes, as a write torn by a
// crash does). One fault for the whole process; programs never set one.
#pragma once

#include <cerrno>

namespace platform::file_faults {

enum Step : unsigned {
  kWrite = 1,
  kFlush = 2,  // fsync of a file or a folder
  kRename = 4,
  kCut = 8,  // ftruncate
};
inline constexpr unsigned kEveryStep = kWrite | kFlush | kRename | kCut;

struct Fault {
  unsigned steps = kEveryStep;  // the kinds of step counted
  int at = 1;                   // the counted step that fails: 1 the first
  int error = EIO;              // the errno it fails with; 0: the process is killed there
  bool lasting = false;         // every counted step from the at-th on fails, not only the at-th
};

void Set(const Fault& fault);
void Clear();
// The steps counted since the fault was set, the failing ones included.
int Counted();

// Flushes to disk answer done without flushing, for a process that writes
// files thousands of times a second and whose files need not outlive a
// power loss (a fuzzer).
void SkipFlushes(bool skip);

// Clears the fault when it goes.
class ScopedFault {
 public:
  explicit ScopedFault(const Fault& fault) { Set(fault); }
  ~ScopedFault() { Clear(); }
  ScopedFault(const ScopedFault&) = delete;
  ScopedFault& operator=(const ScopedFault&) = delete;
};

}  // namespace platform::file_faults
