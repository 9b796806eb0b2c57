// Test support: the fault tests every file writer of the system passes, the
// same for each. Every step of its file writing failing in turn: the failure
// is reported and the files are as they were. Its process killed at every
// step, and at random moments: each file is as it was or as written, and the
// next write is whole and leaves nothing behind (no temporary file, no
// unfinished append).
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace platform::testing {

class FaultedWriter {
 public:
  enum class Files {
    Old,    // as prepared
    New,    // as written (for a file appended to: with one or more whole appends)
    Mixed,  // files written one after another, each whole, some as prepared, some as written
    Other,  // anything else: a file torn, or neither as prepared nor as written
  };
  virtual ~FaultedWriter() = default;

  // Puts the files as they stand before each write.
  virtual void prepare() = 0;
  // Writes once: whether the writer reported the write done.
  virtual bool write() = 0;
  // The write after a crash: the same write, unless the crashed one may
  // leave it nothing to write (a delete), when it is a later write of the
  // same files.
  virtual bool writeAgain() { return write(); }
  // What the files hold, as the next writer finds them (an append a crash
  // cut short put back first, as the next append does).
  virtual Files files() = 0;
  // The folder the writer writes in.
  virtual std::filesystem::path folder() const = 0;
  // False for a writer that loses what it cannot write without a word (the
  // debug logs).
  virtual bool reportsFailures() const { return true; }
};

void ExpectEveryFailureReported(FaultedWriter& writer);
void ExpectWholeAfterACrashAtEveryStep(FaultedWriter& writer);
// rounds of the writer writing over and over in a process killed after a
// random pause of at most longest (QIV_FAULT_ROUNDS rounds when set).
void ExpectWholeAfterKillsAtRandomMoments(FaultedWriter& writer, int rounds, std::chrono::microseconds longest);
// All three.
void ExpectWholeUnderFaults(FaultedWriter& writer, int rounds = 40,
                            std::chrono::microseconds longest = std::chrono::milliseconds(30));

// What writers left in a folder: temporary files, and lock files holding
// the note of an unfinished append.
std::vector<std::string> LeftBehind(const std::filesystem::path& folder);

}  // namespace platform::testing
