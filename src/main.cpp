// The program on a real terminal: takes over the terminal, runs the program
// until the farewell, and gives the terminal back on every way out.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "console/lp_printer.h"
#include "console/posix_file_system.h"
#include "console/terminal_host.h"
#include "shell/start_up.h"

namespace {

constexpr int kNoTerminalStatus = 2;
constexpr int kFailureStatus = 1;

int Run() {
  std::string why;
  std::unique_ptr<nimbrel::TerminalHost> host = nimbrel::TerminalHost::Open(why);
  if (!host) {
    std::fprintf(stderr, "nimbrel: %s\n", why.c_str());
    return kNoTerminalStatus;
  }
  nimbrel::PosixFileSystem files;
  nimbrel::LpPrinter printer;
  nimbrel::StartUp(*host, printer, files);
  return 0;
}

}  // namespace

// The terminal host is gone before any handler below runs, so the terminal
// is already restored when the status is reported.
int main() {
  try {
    return Run();
  } catch (const nimbrel::ProgramInterrupted& interrupted) {
    return interrupted.exit_status;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "nimbrel: %s\n", failure.what());
    return kFailureStatus;
  }
}
