#include "platform/lp_printer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "console/end_request.h"
#include "console/text_encoders.h"
#include "platform/write_all.h"

extern char** environ;

namespace nimbrel {

namespace {

// How often a running spooler is looked at, and the end request with it.
constexpr long kSpoolerLookNanoseconds = 10'000'000;
// How much of a copy is gathered before it is written to its file.
constexpr std::size_t kHeldBlock = 64 * 1024;

using Clock = std::chrono::steady_clock;

// One line for the spooler: UTF-8 with its CR LF. Every byte prints as its
// glyph, as on the screen, so the paper gets no control codes.
void AppendSpoolerLine(std::string_view cp437, std::string& copy) {
  AppendCp437AsUtf8(cp437, copy);
  copy += "\r\n";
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

// A file for holding one copy, in TMPDIR (when that names an absolute
// folder) or /tmp. Its name goes as soon as it is made, so nothing of it is
// left behind however the program ends. -1 when none can be made.
int NamelessFile() {
  const char* folder = std::getenv("TMPDIR");
  std::string name = folder != nullptr && folder[0] == '/' ? folder : "/tmp";
  name += "/nimbrel-copy-XXXXXX";
  const int file = ::mkstemp(name.data());
  if (file < 0) return -1;
  ::unlink(name.c_str());
  ::fcntl(file, F_SETFD, FD_CLOEXEC);
  return file;
}

bool EndedWell(int status) {
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
  held_ = NamelessFile();
  if (held_ < 0) return PrinterFailure::kFault;
  program_ = *program;
  return PrinterFailure::kNone;
}

PrinterFailure LpPrinter::PrintLine(std::string_view cp437) {
  if (held_ < 0) return PrinterFailure::kFault;
  AppendSpoolerLine(cp437, pending_);
  if (pending_.size() >= kHeldBlock && !FlushHeld()) return PrinterFailure::kFault;
  return PrinterFailure::kNone;
}

PrinterFailure LpPrinter::FinishCopy() {
  PrinterFailure failure = PrinterFailure::kFault;
  if (held_ >= 0 && FlushHeld() && ::lseek(held_, 0, SEEK_SET) == 0) {
    spooler_ = StartSpooler(program_, held_);
    failure = spooler_ == 0 ? PrinterFailure::kUnavailable : AwaitSpooler();
  }
  CancelCopy();
  return failure;
}

void LpPrinter::CancelCopy() {
  StopSpooler();
  if (held_ >= 0) ::close(held_);
  held_ = -1;
  pending_.clear();
}

// Writes the lines gathered so far to the copy's file.
bool LpPrinter::FlushHeld() {
  const bool written = WriteAll(held_, pending_) == 0;
  pending_.clear();
  if (!written) CancelCopy();
  return written;
}

// Waits for the spooler started on the copy to end. It shares the file's
// offset, so where that stands once it has ended tells whether it read the
// copy to its end.
PrinterFailure LpPrinter::AwaitSpooler() {
  const auto deadline = Clock::now() + answer_time_;
  const timespec look{0, kSpoolerLookNanoseconds};
  int status = 0;
  for (;;) {
    const pid_t ended = ::waitpid(spooler_, &status, WNOHANG);
    if (ended == spooler_) break;
    if (ended < 0 && errno != EINTR) {
      spooler_ = 0;  // reaped elsewhere: how it ended is not known
      return PrinterFailure::kUnavailable;
    }
    if (EndRequested() != 0 || Clock::now() >= deadline) {
      CancelCopy();
      EndIfRequested();
      return PrinterFailure::kTimedOut;
    }
    ::nanosleep(&look, nullptr);
  }
  spooler_ = 0;
  if (!EndedWell(status)) return PrinterFailure::kUnavailable;
  struct stat info {};
  const off_t taken = ::lseek(held_, 0, SEEK_CUR);
  if (::fstat(held_, &info) != 0 || taken < info.st_size) return PrinterFailure::kFault;
  return PrinterFailure::kNone;
}

void LpPrinter::StopSpooler() {
  if (spooler_ == 0) return;
  ::kill(-spooler_, SIGKILL);  // the whole group, should lp be a wrapper
  int status = 0;
  while (::waitpid(spooler_, &status, 0) < 0 && errno == EINTR) {
  }
  spooler_ = 0;
}

}  // namespace nimbrel
