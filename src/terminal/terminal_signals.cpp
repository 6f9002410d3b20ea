#include "terminal/terminal_signals.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <ctime>

namespace nimbrel {
namespace {

// The signals the program acts on while it waits.
constexpr std::array<int, 6> kWatchedSignals = {SIGINT,  SIGTERM, SIGHUP,
                                                SIGTSTP, SIGCONT, SIGWINCH};
// The signals the program dies of; the terminal is put back first.
constexpr std::array<int, 6> kCrashSignals = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGQUIT};

volatile sig_atomic_t end_signal = 0;
volatile sig_atomic_t suspend_requested = 0;
volatile sig_atomic_t redraw_requested = 0;

std::array<struct sigaction, kWatchedSignals.size()> previous_watched_actions;
std::array<struct sigaction, kCrashSignals.size()> previous_crash_actions;

void OnWatchedSignal(int signal_number) {
  switch (signal_number) {
    case SIGTSTP:
      suspend_requested = 1;
      break;
    case SIGCONT:
    case SIGWINCH:
      redraw_requested = 1;
      break;
    default:
      end_signal = signal_number;
      break;
  }
}

// Emergency terminal state restoration: only async-signal-safe calls on
// data prepared before any crash could happen.
termios crash_settings;
char crash_reset[64];
std::size_t crash_reset_size = 0;
volatile sig_atomic_t crash_restore_armed = 0;

void OnCrashSignal(int signal_number) {
  if (crash_restore_armed) {
    crash_restore_armed = 0;
    ssize_t ignored = write(STDOUT_FILENO, crash_reset, crash_reset_size);
    (void)ignored;
    tcsetattr(STDIN_FILENO, TCSANOW, &crash_settings);
  }
  // The handler was reset to the default on entry: the signal now takes its course.
  raise(signal_number);
}

sigset_t SetOf(const auto& signal_numbers) {
  sigset_t set;
  sigemptyset(&set);
  for (int signal_number : signal_numbers) sigaddset(&set, signal_number);
  return set;
}

void Install(const auto& signal_numbers, void (*handler)(int), int flags, auto& previous) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < signal_numbers.size(); ++i) {
    sigaction(signal_numbers[i], &action, &previous[i]);
  }
}

void Restore(const auto& signal_numbers, const auto& previous) {
  for (std::size_t i = 0; i < signal_numbers.size(); ++i) {
    sigaction(signal_numbers[i], &previous[i], nullptr);
  }
}

}  // namespace

TerminalSignals::TerminalSignals() {
  const sigset_t watched = SetOf(kWatchedSignals);
  sigprocmask(SIG_BLOCK, &watched, &original_mask_);
  wait_mask_ = original_mask_;
  for (int signal_number : kWatchedSignals) sigdelset(&wait_mask_, signal_number);
  end_signal = 0;
  suspend_requested = 0;
  redraw_requested = 0;
  Install(kWatchedSignals, OnWatchedSignal, SA_RESTART, previous_watched_actions);
  Install(kCrashSignals, OnCrashSignal, SA_RESETHAND, previous_crash_actions);
}

TerminalSignals::~TerminalSignals() {
  Restore(kCrashSignals, previous_crash_actions);
  Restore(kWatchedSignals, previous_watched_actions);
  sigprocmask(SIG_SETMASK, &original_mask_, nullptr);
}

int TerminalSignals::TakeEndRequest() {
  const int signal_number = end_signal;
  end_signal = 0;
  return signal_number;
}

bool TerminalSignals::TakeSuspendRequest() {
  const bool requested = suspend_requested;
  suspend_requested = 0;
  return requested;
}

bool TerminalSignals::TakeRedrawRequest() {
  const bool requested = redraw_requested;
  redraw_requested = 0;
  return requested;
}

void TerminalSignals::StopProcess() {
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  struct sigaction own_action;
  sigaction(SIGTSTP, &default_action, &own_action);
  const sigset_t suspend = SetOf(std::array{SIGTSTP});
  raise(SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &suspend, nullptr);  // the process stops here until continued
  sigprocmask(SIG_BLOCK, &suspend, nullptr);
  sigaction(SIGTSTP, &own_action, nullptr);
  const sigset_t resume = SetOf(std::array{SIGCONT});
  const timespec no_wait{};
  sigtimedwait(&resume, nullptr, &no_wait);
}

void ArmCrashRestore(const termios& settings, std::string_view reset) {
  crash_settings = settings;
  crash_reset_size = std::min(reset.size(), sizeof crash_reset);
  std::copy_n(reset.begin(), crash_reset_size, crash_reset);
  crash_restore_armed = 1;
}

void DisarmCrashRestore() {
  crash_restore_armed = 0;
}

}  // namespace nimbrel
