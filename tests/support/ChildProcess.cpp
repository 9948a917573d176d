/*
 * Runs work in a forked copy of the test process and reads the outcome from how that copy ends.
 * Succeeded and KillAfter both finish in Wait, which reaps the child and clears pid_.
 */
#include "tests/support/ChildProcess.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/host/Probes.h"
#include "platform/system/RegistryFile.h"

ChildProcess::ChildProcess(const std::function<bool()>& work) {
  stand_in::CloseRegistryFile();
  // Output still buffered at the fork would exist in both processes and could be printed twice.
  std::fflush(nullptr);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot fork");
  if (pid_ == 0) _exit(work() ? 0 : 1);
}

ChildProcess ChildProcess::Checking(const std::function<void()>& expectations) {
  // An exception must not carry the child back into the test program. Leaks are sought at exit.
  return ChildProcess([&]() noexcept -> bool {
    expectations();
    EXPECT_THAT(probes::TakeMisuse(), testing::IsEmpty());
    std::exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
  });
}

bool ChildProcess::Succeeded() { return pid_ > 0 && Wait() == 0; }

bool ChildProcess::KillAfter(std::chrono::microseconds delay) {
  if (pid_ <= 0) return false;
  std::this_thread::sleep_for(delay);
  kill(pid_, SIGKILL);
  const int status = Wait();
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

int ChildProcess::Wait() {
  int status = -1;
  // Zeroing pid_ makes the destructor's KillAfter return early instead of signalling a process
  // number that may be reused.
  waitpid(std::exchange(pid_, 0), &status, 0);
  return status;
}
