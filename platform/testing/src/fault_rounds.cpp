#include "platform/testing/fault_rounds.h"

#include <cstdlib>
#include <random>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/testing/child_process.h"

namespace platform::testing {

int ForEachFailingStep(file_faults::Fault fault, const std::function<void()>& prepare,
                       const std::function<void()>& write, const std::function<void(int n, bool hit)>& check) {
  for (int n = 1;; ++n) {
    prepare();
    fault.at = n;
    bool hit;
    {
      file_faults::ScopedFault scoped(fault);
      write();
      hit = file_faults::Counted() >= n;
    }
    check(n, hit);
    if (!hit) return n - 1;
  }
}

int ForEachCrashStep(const std::function<void()>& prepare, const std::function<void()>& write,
                     const std::function<void(int n)>& check) {
  for (int n = 1;; ++n) {
    prepare();
    ChildProcess child([&](ChildProcess::Channel&) {
      file_faults::Set({.at = n, .error = 0});
      write();
    });
    const int status = child.wait();
    check(n);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) return n - 1;
  }
}

void KillAtRandomMoments(int rounds, std::chrono::microseconds longest, const std::function<void()>& prepare,
                         const std::function<void(int i)>& write, const std::function<void(int round)>& check) {
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<long> pause(0, longest.count());
  for (int round = 0; round < rounds; ++round) {
    prepare();
    ChildProcess child([&](ChildProcess::Channel& channel) {
      channel.send('s');
      for (int i = 0;; ++i) write(i);
    });
    child.receive();  // started
    std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
    child.kill();
    check(round);
  }
}

int FaultRounds(int shortRun) {
  const char* value = std::getenv("QIV_FAULT_ROUNDS");
  if (value == nullptr) return shortRun;
  const int rounds = std::atoi(value);
  return rounds > 0 ? rounds : shortRun;
}

}  // namespace platform::testing
