#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>

// Work that runs in a fork of the test's process. It is killed at the latest when this is destroyed.
class ChildProcess {
 public:
  // The work answers whether it succeeded. It leaves without any clean-up.
  explicit ChildProcess(const std::function<bool()>& work);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() { KillAfter({}); }

  // Work that succeeds unless it fails an expectation, misuses the host or leaks.
  static ChildProcess Checking(const std::function<void()>& expectations);

  // Waits for the answer of the work.
  bool Succeeded();
  // True when the work was still running.
  bool KillAfter(std::chrono::microseconds delay);

 private:
  int Wait();

  pid_t pid_;
};
