#pragma once
// A forked child for tests that kill a process mid-work. The body gets a
// callable that signals the parent through a pipe; after the body the child
// stalls until it is killed, so it never returns into the test runner.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace test_support {

[[noreturn]] inline void StallUntilKilled() {
  for (;;) pause();
}

class ChildProcess {
 public:
  explicit ChildProcess(const std::function<void(const std::function<void()>& signal)>& body) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      body([fd = fds[1]] {
        const char byte = 1;
        if (write(fd, &byte, 1) != 1) _exit(4);
      });
      StallUntilKilled();
    }
    close(fds[1]);
    readFd_ = fds[0];
  }
  ~ChildProcess() {
    KillNow();
    if (readFd_ >= 0) close(readFd_);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // False when the child died or went silent instead of signalling.
  bool WaitForSignal() {
    if (pid_ <= 0) return false;
    pollfd fd{readFd_, POLLIN, 0};
    char byte = 0;
    return poll(&fd, 1, 60000) == 1 && read(readFd_, &byte, 1) == 1;
  }

  // True when the child was still alive and died of the SIGKILL.
  bool KillNow() {
    if (pid_ <= 0) return false;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

 private:
  pid_t pid_ = -1;
  int readFd_ = -1;
};

}  // namespace test_support
