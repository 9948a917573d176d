#include "tests/support/ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <thread>
#include <utility>

ChildProcess::ChildProcess(const std::function<bool()>& work) : pid_(fork()) {
  if (pid_ < 0) throw std::runtime_error("cannot fork");
  if (pid_ == 0) _exit(work() ? 0 : 1);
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
  waitpid(std::exchange(pid_, 0), &status, 0);
  return status;
}
