// Starts a program in a pseudo-terminal of its own, as a terminal window
// starts a shell: for the end-to-end tests and the benchmarks, which then
// read what it writes and send it keys through the master side.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace nimbrel::testing {

// Both sides of a new pseudo-terminal: the master, where a terminal window
// reads and types, non-blocking; the slave, the terminal a program is
// given. Neither is passed on to programs started later.
struct Pty {
  int master = -1;
  int slave = -1;
};

// Throws std::runtime_error when no pseudo-terminal can be had.
Pty OpenPty(int columns, int rows);

struct ProgramLaunch {
  std::filesystem::path binary;
  std::filesystem::path folder;          // its working folder
  std::vector<std::string> environment;  // its whole environment, "NAME=value"
  // Signals it inherits ignored and blocked, as a parent may leave them;
  // every other signal has its default disposition and none is blocked.
  std::vector<int> ignored_signals;
};

// Starts `launch.binary` with no arguments on the slave side of `pty`, as
// the leader of a session of its own; it dumps no core. Returns its process
// id; throws std::runtime_error when it cannot be started.
pid_t StartInPty(const Pty& pty, const ProgramLaunch& launch);

}  // namespace nimbrel::testing
