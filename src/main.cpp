// The program on a real terminal: answers --help and --version, and runs the
// commands that read the diary, without one;
// otherwise takes over the terminal, runs the program until the farewell,
// and gives the terminal back on every way out.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lp_printer.h"
#include "platform/posix_file_system.h"
#include "shell/climate_host.h"
#include "shell/command_line.h"
#include "shell/start_up.h"
#include "terminal/terminal_host.h"
#include "terminal/terminal_signals.h"

namespace {

constexpr int kNoTerminalStatus = 2;
constexpr int kFailureStatus = 1;

// Writes the answer to a command line that does not start the program. Text
// that could not be written all the way (a full disk, a closed pipe) is a
// failure, not a success.
int Answer(const nimbrel::CommandLineAnswer& answer) {
  std::fputs(answer.to_error.c_str(), stderr);
  std::fputs(std::string(answer.to_output).c_str(), stdout);
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "nimbrel: write error: %s\n", std::strerror(errno));
    return kFailureStatus;
  }
  return answer.exit_status;
}

// A command that reads the diary: no terminal, the standard streams only.
// A file grown past the size limit fails its write with EFBIG, which the
// command reports, instead of ending the process with no word. A closed
// pipe still ends it quietly, as `nimbrel export | head` expects.
int RunCommand(const nimbrel::CommandLineAnswer& answer) {
  std::signal(SIGXFSZ, SIG_IGN);
  nimbrel::PosixFileSystem files;
  nimbrel::StandardClimateHost host(files);
  return answer.command(answer.command_arguments, host);
}

int Run() {
  std::string why;
  std::unique_ptr<nimbrel::TerminalHost> host = nimbrel::TerminalHost::Open(why);
  if (!host) {
    std::fprintf(stderr, "nimbrel: %s\n", why.c_str());
    return kNoTerminalStatus;
  }
  // A FIFO or a device in a file's place could hold a listing for ever,
  // deaf to every key: the screens open regular files alone.
  nimbrel::PosixFileSystem files(nimbrel::PosixFileSystem::kLockWait,
                                 nimbrel::PosixFileSystem::FileKinds::kRegularOnly);
  nimbrel::LpPrinter printer;
  nimbrel::StartUp(*host, printer, files);
  return 0;
}

}  // namespace

// The terminal host is gone before any handler below runs, so the terminal
// is already restored when the status is reported or the program dies of
// the signal that ended it.
int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
  const nimbrel::CommandLineAnswer answer = nimbrel::AnswerCommandLine(arguments);
  if (!answer.run && !answer.command) return Answer(answer);
  try {
    return answer.command ? RunCommand(answer) : Run();
  } catch (const nimbrel::ProgramInterrupted& interrupted) {
    nimbrel::EndBySignal(interrupted.signal_number);
    return interrupted.exit_status;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "nimbrel: %s\n", failure.what());
    return kFailureStatus;
  }
}
