/*
 * Makes a pseudo-terminal of a given size and forks a program onto its slave side. What fails
 * before or at the fork throws; what fails in the child shows only in its exit status, 126 for the
 * terminal or folder and 127 for the program itself. Pty closes nothing, so both descriptors are
 * the caller's to close.
 */
#include "support/pty_launch.h"

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>
#include <utmp.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace nimbrel::testing {
namespace {

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

}  // namespace

Pty OpenPty(int columns, int rows) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  Pty pty;
  if (openpty(&pty.master, &pty.slave, nullptr, nullptr, &size) != 0) {
    Fail("cannot open a pseudo-terminal");
  }
  fcntl(pty.master, F_SETFD, FD_CLOEXEC);
  fcntl(pty.slave, F_SETFD, FD_CLOEXEC);
  fcntl(pty.master, F_SETFL, fcntl(pty.master, F_GETFL) | O_NONBLOCK);
  return pty;
}

pid_t StartInPty(const Pty& pty, const ProgramLaunch& launch) {
  // Everything the child needs is made before it exists.
  std::vector<std::string> environment = launch.environment;
  // These pointers lead into the strings of `environment`, which must not change until the exec.
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string binary = launch.binary.string();
  char* argv[] = {binary.data(), nullptr};
  const std::string folder = launch.folder.string();
  sigset_t inherited_mask;
  sigemptyset(&inherited_mask);
  for (int signal_number : launch.ignored_signals) sigaddset(&inherited_mask, signal_number);

  const pid_t pid = fork();
  if (pid == 0) {
    // Ignored signals stay ignored across an exec, so each is reset first. SIGKILL and SIGSTOP
    // refuse the change, which does not matter.
    for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
      signal(signal_number, SIG_DFL);
    }
    for (int signal_number : launch.ignored_signals) signal(signal_number, SIG_IGN);
    sigprocmask(SIG_SETMASK, &inherited_mask, nullptr);
    const rlimit no_core_files{0, 0};  // a program made to crash leaves no core behind
    setrlimit(RLIMIT_CORE, &no_core_files);
    // login_tty starts the new session and makes the slave its streams 0, 1 and 2. _exit leaves
    // the parent's copied buffers unflushed.
    if (login_tty(pty.slave) != 0 || chdir(folder.c_str()) != 0) _exit(126);
    execve(binary.c_str(), argv, envp.data());
    _exit(127);
  }
  if (pid < 0) Fail("cannot start the program");
  return pid;
}

}  // namespace nimbrel::testing
