#include "console/lp_printer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string_view>

extern char** environ;

namespace nimbrel {

namespace {

constexpr int kDeviceFault = 25;
constexpr int kDeviceUnavailable = 68;

// How long a spooler whose input has closed gets to report why it ended.
constexpr int kEndWaitSteps = 200;
constexpr long kEndWaitStepNanoseconds = 10'000'000;

// The Unicode characters of code-page-437 bytes 128 to 255.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

void AppendUtf8(char16_t code_point, std::string& out) {
  if (code_point < 0x80) {
    out += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    out += static_cast<char>(0xC0 | (code_point >> 6));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code_point >> 12));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

// One line for the spooler: UTF-8 with its CR LF. The paper gets no control
// codes, so control bytes print as blanks.
std::string SpoolerLine(std::string_view cp437) {
  std::string line;
  for (const char c : cp437) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) {
      AppendUtf8(kUpperHalf[byte - 0x80], line);
    } else {
      line += (byte < 0x20 || byte == 0x7F) ? ' ' : c;
    }
  }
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

bool SendAll(int socket, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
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

LpPrinter::LpPrinter(std::string search_path) : search_path_(std::move(search_path)) {}

LpPrinter::~LpPrinter() {
  CancelCopy();
}

int LpPrinter::BeginCopy() {
  CancelCopy();
  const auto program = FindSpooler(search_path_);
  if (!program) return kDeviceUnavailable;
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return kDeviceUnavailable;
  spooler_ = StartSpooler(*program, ends[1]);
  ::close(ends[1]);
  if (spooler_ == 0) {
    ::close(ends[0]);
    return kDeviceUnavailable;
  }
  input_ = ends[0];
  refused_ = false;
  return 0;
}

int LpPrinter::PrintLine(std::string_view cp437) {
  if (input_ < 0) return refused_ ? kDeviceUnavailable : kDeviceFault;
  if (SendAll(input_, SpoolerLine(cp437))) return 0;
  CloseInput();
  return SpoolerRefusedJob() ? kDeviceUnavailable : kDeviceFault;
}

int LpPrinter::FinishCopy() {
  CloseInput();
  if (spooler_ != 0) {
    refused_ = !EndedWell(WaitForEnd(spooler_));
    spooler_ = 0;
  }
  return refused_ ? kDeviceUnavailable : 0;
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
  const timespec step{0, kEndWaitStepNanoseconds};
  for (int i = 0; i < kEndWaitSteps && spooler_ != 0; ++i) {
    int status = 0;
    if (::waitpid(spooler_, &status, WNOHANG) == spooler_) {
      refused_ = !EndedWell(status);
      spooler_ = 0;
    } else {
      ::nanosleep(&step, nullptr);
    }
  }
  return refused_;
}

}  // namespace nimbrel
