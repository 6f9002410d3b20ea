#include "terminal/terminal_signals.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <ctime>
#include <iterator>
#include <vector>

#include "console/end_request.h"

namespace nimbrel {
namespace {

// What the program does with each signal it may meet. Every disposition is
// set here, whatever the parent left ignored, caught or blocked.
enum class Disposition {
  kEnd,      // a request to end, noted at once and watched by every wait
  kWatched,  // a flag, acted on while the program waits for keys
  kCrash,    // the terminal is put back, then the signal takes its course
  kIgnored,
  kDefault,
};

struct SignalSetting {
  int number;
  Disposition disposition;
};

constexpr SignalSetting kSignalSettings[] = {
    // Requests to end: the program unwinds from the wait or loop it is in,
    // so the diary file and a print job are closed on the way out.
    {SIGINT, Disposition::kEnd},
    {SIGTERM, Disposition::kEnd},
    {SIGHUP, Disposition::kEnd},
    {SIGALRM, Disposition::kEnd},
    {SIGUSR1, Disposition::kEnd},
    {SIGUSR2, Disposition::kEnd},
    {SIGVTALRM, Disposition::kEnd},
    {SIGPROF, Disposition::kEnd},
    {SIGIO, Disposition::kEnd},
    {SIGPWR, Disposition::kEnd},
    {SIGSTKFLT, Disposition::kEnd},
    // Suspend, take the terminal back after a continue, redraw after a resize.
    {SIGTSTP, Disposition::kWatched},
    {SIGCONT, Disposition::kWatched},
    {SIGWINCH, Disposition::kWatched},
    // Faults of the program itself, and limits that cannot wait.
    {SIGSEGV, Disposition::kCrash},
    {SIGABRT, Disposition::kCrash},
    {SIGBUS, Disposition::kCrash},
    {SIGFPE, Disposition::kCrash},
    {SIGILL, Disposition::kCrash},
    {SIGQUIT, Disposition::kCrash},
    {SIGTRAP, Disposition::kCrash},
    {SIGSYS, Disposition::kCrash},
    {SIGXCPU, Disposition::kCrash},
    // A write past the file size limit, or to a reader that has gone, fails
    // with an error the program reports instead of ending it.
    {SIGXFSZ, Disposition::kIgnored},
    {SIGPIPE, Disposition::kIgnored},
    // The printer's spooler is waited for, so it must not be reaped unseen.
    {SIGCHLD, Disposition::kDefault},
};

// The table, and the real-time signals, which end the program unless caught:
// requests to end like the others.
std::vector<SignalSetting> AllSettings() {
  std::vector<SignalSetting> settings(std::begin(kSignalSettings), std::end(kSignalSettings));
  for (int number = SIGRTMIN; number <= SIGRTMAX; ++number) {
    settings.push_back({number, Disposition::kEnd});
  }
  return settings;
}

// Set by the handlers, taken by the host: lock-free, so safe in a handler.
std::atomic<bool> suspend_requested{false};
std::atomic<bool> continue_requested{false};
std::atomic<bool> redraw_requested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

std::vector<SignalSetting> settings_in_force;
std::vector<struct sigaction> previous_actions;

void OnWatchedSignal(int signal_number) {
  switch (signal_number) {
    case SIGTSTP:
      suspend_requested.store(true, std::memory_order_relaxed);
      break;
    case SIGCONT:
      continue_requested.store(true, std::memory_order_relaxed);
      break;
    case SIGWINCH:
      redraw_requested.store(true, std::memory_order_relaxed);
      break;
  }
}

// Emergency terminal state restoration: only async-signal-safe calls on
// data prepared before any crash could happen. The data is written before
// the flag is raised with release order, and read only after the handler
// has taken the flag with acquire order, so a handler never sees it half
// written.
termios crash_settings;
char crash_reset[64];
std::size_t crash_reset_size = 0;
std::atomic<bool> crash_restore_armed{false};

void OnCrashSignal(int signal_number) {
  if (crash_restore_armed.exchange(false, std::memory_order_acquire)) {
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

struct sigaction ActionFor(Disposition disposition) {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  switch (disposition) {
    case Disposition::kEnd:
      action.sa_handler = RequestEnd;
      action.sa_flags = SA_RESTART;
      break;
    case Disposition::kWatched:
      action.sa_handler = OnWatchedSignal;
      action.sa_flags = SA_RESTART;
      break;
    case Disposition::kCrash:
      action.sa_handler = OnCrashSignal;
      action.sa_flags = SA_RESETHAND;
      break;
    case Disposition::kIgnored:
      action.sa_handler = SIG_IGN;
      break;
    case Disposition::kDefault:
      action.sa_handler = SIG_DFL;
      break;
  }
  return action;
}

// Whether `flag` was set, leaving it clear.
bool Take(std::atomic<bool>& flag) {
  return flag.exchange(false, std::memory_order_relaxed);
}

}  // namespace

// The watched signals are blocked, to be let through only while waiting;
// requests to end and the crash signals are never blocked, whatever mask
// the program was given.
TerminalSignals::TerminalSignals() {
  settings_in_force = AllSettings();
  sigset_t mask;
  sigprocmask(SIG_SETMASK, nullptr, &mask);
  wait_mask_ = mask;
  sigemptyset(&end_requests_);
  for (const SignalSetting& setting : settings_in_force) {
    switch (setting.disposition) {
      case Disposition::kWatched:
        sigaddset(&mask, setting.number);
        sigdelset(&wait_mask_, setting.number);
        break;
      case Disposition::kEnd:
        sigaddset(&end_requests_, setting.number);
        [[fallthrough]];
      case Disposition::kCrash:
        sigdelset(&mask, setting.number);
        sigdelset(&wait_mask_, setting.number);
        break;
      case Disposition::kIgnored:
      case Disposition::kDefault:
        break;
    }
  }
  sigprocmask(SIG_SETMASK, &mask, &original_mask_);
  ForgetEndRequest();
  suspend_requested = false;
  continue_requested = false;
  redraw_requested = false;
  previous_actions.resize(settings_in_force.size());
  for (std::size_t i = 0; i < settings_in_force.size(); ++i) {
    const struct sigaction action = ActionFor(settings_in_force[i].disposition);
    sigaction(settings_in_force[i].number, &action, &previous_actions[i]);
  }
}

TerminalSignals::~TerminalSignals() {
  for (std::size_t i = settings_in_force.size(); i-- > 0;) {
    sigaction(settings_in_force[i].number, &previous_actions[i], nullptr);
  }
  sigprocmask(SIG_SETMASK, &original_mask_, nullptr);
}

TerminalSignals::EndRequestsHeld::EndRequestsHeld(const TerminalSignals& signals) {
  sigprocmask(SIG_BLOCK, &signals.end_requests_, &previous_);
}

TerminalSignals::EndRequestsHeld::~EndRequestsHeld() {
  sigprocmask(SIG_SETMASK, &previous_, nullptr);
}

bool TerminalSignals::TakeSuspendRequest() {
  return Take(suspend_requested);
}

bool TerminalSignals::TakeContinueRequest() {
  return Take(continue_requested);
}

bool TerminalSignals::TakeRedrawRequest() {
  return Take(redraw_requested);
}

void TerminalSignals::StopProcess() {
  const struct sigaction default_action = ActionFor(Disposition::kDefault);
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
  crash_restore_armed.store(true, std::memory_order_release);
}

void DisarmCrashRestore() {
  crash_restore_armed.store(false, std::memory_order_relaxed);
}

void EndBySignal(int signal_number) {
  const struct sigaction default_action = ActionFor(Disposition::kDefault);
  sigaction(signal_number, &default_action, nullptr);
  const sigset_t ending = SetOf(std::array{signal_number});
  raise(signal_number);
  sigprocmask(SIG_UNBLOCK, &ending, nullptr);
}

}  // namespace nimbrel
