#include "terminal/terminal_signals.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <iterator>
#include <vector>

namespace nimbrel {
namespace {

// What the program does with each signal it may meet. Every disposition is
// set here, whatever the parent left ignored, caught or blocked.
enum class Disposition {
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
    // Requests to end: the program unwinds from its wait, so the diary file
    // and a print job are closed on the way out.
    {SIGINT, Disposition::kWatched},
    {SIGTERM, Disposition::kWatched},
    {SIGHUP, Disposition::kWatched},
    {SIGALRM, Disposition::kWatched},
    {SIGUSR1, Disposition::kWatched},
    {SIGUSR2, Disposition::kWatched},
    {SIGVTALRM, Disposition::kWatched},
    {SIGPROF, Disposition::kWatched},
    {SIGIO, Disposition::kWatched},
    {SIGPWR, Disposition::kWatched},
    {SIGSTKFLT, Disposition::kWatched},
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
    settings.push_back({number, Disposition::kWatched});
  }
  return settings;
}

volatile sig_atomic_t end_signal = 0;
volatile sig_atomic_t suspend_requested = 0;
volatile sig_atomic_t continue_requested = 0;
volatile sig_atomic_t redraw_requested = 0;

std::vector<SignalSetting> settings_in_force;
std::vector<struct sigaction> previous_actions;

void OnWatchedSignal(int signal_number) {
  switch (signal_number) {
    case SIGTSTP:
      suspend_requested = 1;
      break;
    case SIGCONT:
      continue_requested = 1;
      break;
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

struct sigaction ActionFor(Disposition disposition) {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  switch (disposition) {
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
bool Take(volatile sig_atomic_t& flag) {
  const bool was_set = flag != 0;
  flag = 0;
  return was_set;
}

}  // namespace

// The watched signals are blocked, to be let through only while waiting;
// the crash signals are never blocked, whatever mask the program was given.
TerminalSignals::TerminalSignals() {
  settings_in_force = AllSettings();
  sigset_t mask;
  sigprocmask(SIG_SETMASK, nullptr, &mask);
  wait_mask_ = mask;
  for (const SignalSetting& setting : settings_in_force) {
    if (setting.disposition == Disposition::kWatched) {
      sigaddset(&mask, setting.number);
      sigdelset(&wait_mask_, setting.number);
    } else if (setting.disposition == Disposition::kCrash) {
      sigdelset(&mask, setting.number);
      sigdelset(&wait_mask_, setting.number);
    }
  }
  sigprocmask(SIG_SETMASK, &mask, &original_mask_);
  end_signal = 0;
  suspend_requested = 0;
  continue_requested = 0;
  redraw_requested = 0;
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

int TerminalSignals::TakeEndRequest() {
  const int signal_number = end_signal;
  end_signal = 0;
  return signal_number;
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
  crash_restore_armed = 1;
}

void DisarmCrashRestore() {
  crash_restore_armed = 0;
}

void EndBySignal(int signal_number) {
  const struct sigaction default_action = ActionFor(Disposition::kDefault);
  sigaction(signal_number, &default_action, nullptr);
  const sigset_t ending = SetOf(std::array{signal_number});
  raise(signal_number);
  sigprocmask(SIG_UNBLOCK, &ending, nullptr);
}

}  // namespace nimbrel
