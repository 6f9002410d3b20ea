#include "platform/lp_printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "console/cp437.h"
#include "console/text_encoders.h"

extern char** environ;

namespace nimbrel {

namespace {

// How long a spooler whose input has closed gets to report why it ended,
// and how often it is looked at meanwhile.
constexpr std::chrono::milliseconds kEndWait{2000};
constexpr long kEndWaitStepNanoseconds = 10'000'000;

enum class Handover { kDone, kClosed, kTimedOut };

// One line for the spooler: UTF-8 with its CR LF. Every byte prints as its
// glyph, as on the screen, so the paper gets no control codes.
std::string SpoolerLine(std::string_view cp437) {
  std::string line;
  AppendCp437AsUtf8(cp437, line);
  line += "\r\n";
  return line;
}

bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

// The first executable `lp` in the absolute directories of `search_path`.
// Empty and relative entries are passed over, so a program of that name in
// the working folder, where the data files live, is never started.
std::optional<std::string> FindSpooler(std::string_view search_path) {
  while (!search_path.empty()) {
    const std::size_t colon = search_path.find(':');
    const std::string_view folder = search_path.substr(0, colon);
    search_path = colon == std::string_view::npos ? "" : search_path.substr(colon + 1);
    if (!folder.starts_with('/')) continue;
    std::string path(folder);
    path += "/lp";
    if (IsExecutableFile(path)) return path;
  }
  return std::nullopt;
}

using Clock = std::chrono::steady_clock;

// The milliseconds left before `deadline`, at least 0.
int MillisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// Hands `bytes` to the spooler, waiting for it to take them until `deadline`.
Handover SendAll(int socket, std::string_view bytes, Clock::time_point deadline) {
  while (!bytes.empty()) {
    const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      const int left = MillisecondsLeft(deadline);
      if (left == 0) return Handover::kTimedOut;
      pollfd ready{socket, POLLOUT, 0};
      ::poll(&ready, 1, left);
    } else if (sent == 0 || errno != EINTR) {
      return Handover::kClosed;
    }
  }
  return Handover::kDone;
}

bool EndedWell(int status) {
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int WaitForEnd(pid_t process) {
  int status = 0;
  while (::waitpid(process, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

// The spooler's status once it has ended, or nothing when it is still running
// at `deadline`.
std::optional<int> WaitForEndUntil(pid_t process, Clock::time_point deadline) {
  const timespec step{0, kEndWaitStepNanoseconds};
  for (;;) {
    int status = 0;
    if (::waitpid(process, &status, WNOHANG) == process) return status;
    if (Clock::now() >= deadline) return std::nullopt;
    ::nanosleep(&step, nullptr);
  }
}

// Starts `program` with its standard input on `input` and its output and
// error output on /dev/null, with default signal handling, no signal blocked
// and a process group of its own. Fixed arguments, no shell.
pid_t StartSpooler(const std::string& program, int input) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  ::posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  ::posix_spawnattr_init(&attributes);
  sigset_t none;
  sigset_t all;
  ::sigemptyset(&none);
  ::sigfillset(&all);
  ::posix_spawnattr_setsigmask(&attributes, &none);
  ::posix_spawnattr_setsigdefault(&attributes, &all);
  ::posix_spawnattr_setpgroup(&attributes, 0);
  ::posix_spawnattr_setflags(
      &attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

  char name[] = "lp";
  char* const arguments[] = {name, nullptr};
  pid_t process = 0;
  const int failure =
      ::posix_spawn(&process, program.c_str(), &actions, &attributes, arguments, environ);
  ::posix_spawnattr_destroy(&attributes);
  ::posix_spawn_file_actions_destroy(&actions);
  return failure == 0 ? process : 0;
}

std::string StartupPath() {
  const char* path = std::getenv("PATH");
  return path != nullptr ? path : "/usr/bin:/bin";
}

}  // namespace

LpPrinter::LpPrinter() : LpPrinter(StartupPath()) {}

LpPrinter::LpPrinter(std::string search_path, std::chrono::milliseconds answer_time)
    : search_path_(std::move(search_path)), answer_time_(answer_time) {}

LpPrinter::~LpPrinter() {
  CancelCopy();
}

PrinterFailure LpPrinter::BeginCopy() {
  CancelCopy();
  const auto program = FindSpooler(search_path_);
  if (!program) return PrinterFailure::kUnavailable;
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
    return PrinterFailure::kUnavailable;
  spooler_ = StartSpooler(*program, ends[1]);
  ::close(ends[1]);
  if (spooler_ == 0) {
    ::close(ends[0]);
    return PrinterFailure::kUnavailable;
  }
  input_ = ends[0];
  refused_ = false;
  return PrinterFailure::kNone;
}

PrinterFailure LpPrinter::PrintLine(std::string_view cp437) {
  if (input_ < 0) return refused_ ? PrinterFailure::kUnavailable : PrinterFailure::kLineLost;
  switch (SendAll(input_, SpoolerLine(cp437), Clock::now() + answer_time_)) {
    case Handover::kDone:
      return PrinterFailure::kNone;
    case Handover::kTimedOut:
      CancelCopy();
      return PrinterFailure::kTimedOut;
    case Handover::kClosed:
      break;
  }
  CloseInput();
  return SpoolerRefusedJob() ? PrinterFailure::kUnavailable : PrinterFailure::kLineLost;
}

PrinterFailure LpPrinter::FinishCopy() {
  CloseInput();
  if (spooler_ != 0) {
    const std::optional<int> status = WaitForEndUntil(spooler_, Clock::now() + answer_time_);
    if (!status) {
      CancelCopy();
      return PrinterFailure::kTimedOut;
    }
    refused_ = !EndedWell(*status);
    spooler_ = 0;
  }
  return refused_ ? PrinterFailure::kUnavailable : PrinterFailure::kNone;
}

void LpPrinter::CancelCopy() {
  if (spooler_ != 0) {
    ::kill(-spooler_, SIGKILL);  // the whole group, should lp be a wrapper
    WaitForEnd(spooler_);
    spooler_ = 0;
  }
  CloseInput();
}

void LpPrinter::CloseInput() {
  if (input_ >= 0) ::close(input_);
  input_ = -1;
}

// The spooler stopped taking the copy: when it has ended with a failure, it
// refused the job. One that is still running gets a moment to end.
bool LpPrinter::SpoolerRefusedJob() {
  if (spooler_ == 0) return refused_;
  if (const std::optional<int> status = WaitForEndUntil(spooler_, Clock::now() + kEndWait)) {
    refused_ = !EndedWell(*status);
    spooler_ = 0;
  }
  return refused_;
}

}  // namespace nimbrel
