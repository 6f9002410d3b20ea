#include "shell/full_screen.h"

#include <cstdio>
#include <memory>
#include <string>

#include "common/exit_status.h"
#include "platform/lp_printer.h"
#include "platform/posix_file_system.h"
#include "shell/start_up.h"
#include "terminal/terminal_host.h"
#include "terminal/terminal_signals.h"

namespace nimbrel {
namespace {

int Run() {
  std::string why;
  std::unique_ptr<TerminalHost> host = TerminalHost::Open(why);
  if (!host) {
    std::fprintf(stderr, "nimbrel: %s\n", why.c_str());
    return kUsageStatus;
  }
  // A FIFO or a device in a file's place could hold a listing for ever,
  // deaf to every key: the screens open regular files alone.
  PosixFileSystem files(PosixFileSystem::kLockWait, PosixFileSystem::FileKinds::kRegularOnly);
  LpPrinter printer;
  StartUp(*host, printer, files);
  return kDoneStatus;
}

}  // namespace

// The terminal host is gone before the handler runs, so the terminal is
// already restored when the program dies of the signal that ended it.
int RunFullScreen() {
  try {
    return Run();
  } catch (const ProgramInterrupted& interrupted) {
    EndBySignal(interrupted.signal_number);
    return interrupted.exit_status;
  }
}

}  // namespace nimbrel
