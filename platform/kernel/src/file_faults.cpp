#include "platform/kernel/file_faults.h"

#include <atomic>
#include <csignal>
#include <mutex>
#include <unistd.h>

#include "descriptor_io.h"

namespace platform {
namespace {

struct FaultState {
  std::atomic<bool> skipFlushes{false};
  std::atomic<bool> active{false};
  std::mutex mutex;
  file_faults::Fault fault;
  int counted = 0;
};

FaultState& State() {
  static FaultState state;
  return state;
}

}  // namespace

namespace file_faults {

void Set(const Fault& fault) {
  FaultState& s = State();
  std::lock_guard lock(s.mutex);
  s.fault = fault;
  s.counted = 0;
  s.active = true;
}

void Clear() {
  FaultState& s = State();
  std::lock_guard lock(s.mutex);
  s.active = false;
}

int Counted() {
  FaultState& s = State();
  std::lock_guard lock(s.mutex);
  return s.counted;
}

void SkipFlushes(bool skip) { State().skipFlushes = skip; }

}  // namespace file_faults

namespace detail {

bool FlushesSkipped() { return State().skipFlushes.load(std::memory_order_relaxed); }

int StepFault(file_faults::Step step) {
  FaultState& s = State();
  if (!s.active.load(std::memory_order_relaxed)) return 0;
  std::lock_guard lock(s.mutex);
  if (!s.active || (s.fault.steps & step) == 0) return 0;
  const int n = ++s.counted;
  const bool fails = s.fault.lasting ? n >= s.fault.at : n == s.fault.at;
  if (!fails) return 0;
  return s.fault.error == 0 ? kEndProcess : s.fault.error;
}

void EndProcess() {
  ::kill(::getpid(), SIGKILL);
  ::_exit(137);  // not reached
}

}  // namespace detail
}  // namespace platform
