// Test support: a writer run once for every step of its file writing (the
// steps file_faults.h counts) with that step failing, or with its process
// killed there, and in a process killed with SIGKILL at random moments.
#pragma once

#include <chrono>
#include <functional>

#include "platform/kernel/file_faults.h"

namespace platform::testing {

// For n = 1, 2, ...: prepare(), then write() with the fault set to hit the
// n-th counted step (fault.at := n), then check(n, hit) without a fault,
// hit telling whether the write reached the failing step; until a write
// that does not reach it. Answers the steps of a whole run.
int ForEachFailingStep(file_faults::Fault fault, const std::function<void()>& prepare,
                       const std::function<void()>& write, const std::function<void(int n, bool hit)>& check);

// For n = 1, 2, ...: prepare(), then write() in a child process that is
// killed at its n-th counted step (of any kind; a write is torn in half
// first), then check(n) in the test's process, until a child ends without
// being killed. Answers the steps of a whole run.
int ForEachCrashStep(const std::function<void()>& prepare, const std::function<void()>& write,
                     const std::function<void(int n)>& check);

// rounds times: prepare(), then a child process calls write(0), write(1),
// ... until it is killed with SIGKILL after a random pause of at most
// longest; then check(round) in the test's process.
void KillAtRandomMoments(int rounds, std::chrono::microseconds longest, const std::function<void()>& prepare,
                         const std::function<void(int i)>& write, const std::function<void(int round)>& check);

// The rounds of a fault test: the number in the environment variable
// QIV_FAULT_ROUNDS (a long run by hand), else short.
int FaultRounds(int shortRun);

}  // namespace platform::testing
