#include "terminal/terminal_host.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>

#include "terminal/terminal_check.h"

namespace nimbrel {
namespace {

constexpr char kCtrlC = 3;
constexpr char kCtrlZ = 26;
constexpr cc_t kDisabled = _POSIX_VDISABLE;
// How long the way out after a request to end waits for a terminal to take
// the bytes that give it back, so the program still ends at once.
constexpr Host::Milliseconds kWayOutPatience{50};

timespec TimespecOf(Host::Milliseconds duration) {
  const long long ms = duration.count();
  return timespec{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1'000'000};
}

// One write of what the terminal takes at once. The descriptor is made
// non-blocking for this write alone: its open file is shared with the
// shell, which must find it as it left it.
ssize_t WriteWithoutWaiting(std::string_view bytes) {
  const int flags = fcntl(STDOUT_FILENO, F_GETFL);
  const bool switched = flags >= 0 && (flags & O_NONBLOCK) == 0 &&
                        fcntl(STDOUT_FILENO, F_SETFL, flags | O_NONBLOCK) == 0;
  const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
  const int write_errno = errno;
  if (switched) fcntl(STDOUT_FILENO, F_SETFL, flags);
  errno = write_errno;
  return written;
}

// The glyphs the user's locale can show. The program itself stays in the
// C locale, so character tests on its code-page-437 text never change.
GlyphSet GlyphsOfUsersLocale() {
  const std::string program_locale = std::setlocale(LC_CTYPE, nullptr);
  std::setlocale(LC_CTYPE, "");
  const GlyphSet glyphs = GlyphsForCodeset(nl_langinfo(CODESET));
  std::setlocale(LC_CTYPE, program_locale.c_str());
  return glyphs;
}

}  // namespace

std::unique_ptr<TerminalHost> TerminalHost::Open(std::string& why) {
  const char* const term = std::getenv("TERM");
  why = WhyTerminalUnusable(isatty(STDIN_FILENO), isatty(STDOUT_FILENO), term);
  if (!why.empty()) return nullptr;
  termios original;
  if (tcgetattr(STDIN_FILENO, &original) != 0) {
    why = std::string("cannot read the terminal's settings: ") + std::strerror(errno);
    return nullptr;
  }
  std::unique_ptr<TerminalHost> host(
      new TerminalHost(original, TraitsFor(term, GlyphsOfUsersLocale())));
  // Drawn once the host is owned: a request to end while the first frame
  // waits for the terminal still gives the terminal back.
  host->Redraw();
  return host;
}

TerminalHost::TerminalHost(const termios& original, TerminalTraits traits)
    : original_(original), traits_(traits) {
  signals_ = std::make_unique<TerminalSignals>();
  undo_.push_back([this] { signals_.reset(); });
  ArmCrashRestore(original_, kInterruptedReset);
  undo_.push_back([] { DisarmCrashRestore(); });
  EnterRawMode();
  undo_.push_back([this] { LeaveRawMode(); });
}

// After a request to end, the bytes that give the terminal back are tried
// for a moment only: a terminal that takes no output cannot hold the
// program. After a normal end they are waited for, up to a request to end.
TerminalHost::~TerminalHost() {
  const bool abrupt = interrupted_ || std::uncaught_exceptions() > 0;
  const std::string last = CursorReturn() + std::string(abrupt ? kInterruptedReset : kShowCursor);
  if (!Send(last, abrupt ? std::optional(Now() + kWayOutPatience) : std::nullopt)) {
    output_stalled_ = true;
  }
  for (auto undo = undo_.rbegin(); undo != undo_.rend(); ++undo) (*undo)();
}

// Keys arrive byte by byte, unechoed, with Ctrl-Z and every other control
// as a plain byte; output goes out exactly as written. Ctrl-C alone is
// turned into SIGINT by the terminal itself, so it ends the program at once
// even while no key is being read (a long search, a wait for the printer).
void TerminalHost::EnterRawMode() {
  termios raw = original_;
  raw.c_iflag &= ~(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
  raw.c_oflag &= ~OPOST;
  raw.c_cflag |= CS8;
  raw.c_lflag &= ~(ECHO | ICANON | IEXTEN);
  raw.c_lflag |= ISIG;
  raw.c_cc[VINTR] = kCtrlC;
  raw.c_cc[VQUIT] = kDisabled;
  raw.c_cc[VSUSP] = kDisabled;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
}

// Keys typed but not yet read were meant for the program: they are dropped.
// The settings wait for the output to be sent, unless the terminal has
// stopped taking it.
void TerminalHost::LeaveRawMode() {
  if (output_stalled_) {
    tcflush(STDIN_FILENO, TCIFLUSH);
    tcsetattr(STDIN_FILENO, TCSANOW, &original_);
  } else {
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &original_);
  }
}

// A terminal that stops taking output (a stalled link, a terminal program
// that hangs) is waited for as a key is: a request to end that comes
// meanwhile ends the program.
void TerminalHost::Write(std::string_view bytes) {
  if (Send(bytes, std::nullopt)) return;
  output_stalled_ = true;
  Interrupt(EndRequested());
}

// Writes `bytes` whole, waiting for the terminal to take them until a
// request to end comes, or, with a deadline, until then whatever comes.
// False when it gave up; a terminal that is gone takes nothing more.
bool TerminalHost::Send(std::string_view bytes, std::optional<Milliseconds> deadline) {
  while (!bytes.empty()) {
    const ssize_t written = WriteWithoutWaiting(bytes);
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (written < 0 && errno == EAGAIN) {
      if (!WaitForRoom(deadline)) return false;
    } else if (written == 0 || errno != EINTR) {
      return true;  // the terminal is gone: nothing more can be shown
    }
  }
  return true;
}

// Sleeps until the terminal takes output again; false once a request to end
// has come or the deadline has passed.
bool TerminalHost::WaitForRoom(std::optional<Milliseconds> deadline) {
  const TerminalSignals::EndRequestsHeld held(*signals_);
  if (!deadline && EndRequested() != 0) return false;
  std::optional<timespec> timeout;
  if (deadline) {
    const Milliseconds left = *deadline - Now();
    if (left <= Milliseconds{0}) return false;
    timeout = TimespecOf(left);
  }
  pollfd output{STDOUT_FILENO, POLLOUT, 0};
  ppoll(&output, 1, timeout ? &*timeout : nullptr, &signals_->wait_mask());
  return true;
}

void TerminalHost::Show(const Screen& screen, bool cursor_visible) {
  model_ = SettledOn(screen, cursor_visible);
  Paint();
}

void TerminalHost::Bell() {
  Write("\a");
}

// Sends what changed since the last frame, in one write.
void TerminalHost::Paint() {
  if (too_small_ || !model_) return;
  Frame frame =
      RenderFrame(model_->screen, model_->cursor_visible, shown_ ? &*shown_ : nullptr, traits_);
  Write(outside_ + frame.bytes);
  outside_.clear();
  shown_ = std::move(frame.shows);
}

// A hidden cursor waits where the last frame left it: before the terminal is
// handed back it goes where the model has it, in the model's colours.
std::string TerminalHost::CursorReturn() const {
  return shown_ && !too_small_ ? RenderCursorReturn(*shown_) : std::string();
}

// Checks the window size and draws everything afresh: the screen, or the
// notice that the window is too small for it, with whatever the window
// showed outside the screen blanked.
void TerminalHost::Redraw() {
  winsize size{};
  const bool known = ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0;
  const int columns = known ? size.ws_col : kColumns;
  const int rows = known ? size.ws_row : kRows;
  too_small_ = columns < kColumns || rows < kRows;
  traits_.rows_end_at_screen_edge = columns == kColumns;
  outside_ = RenderOutsideScreen(columns, rows);
  shown_.reset();
  if (too_small_) {
    Write(outside_ + RenderTooSmallNotice(columns, rows));
    outside_.clear();
  } else {
    Paint();
  }
}

void TerminalHost::WaitForKeys(std::optional<Milliseconds> timeout, std::deque<KeyCode>& keys) {
  std::optional<Milliseconds> deadline;
  if (timeout) deadline = Now() + *timeout;
  for (;;) {
    const bool readable = WaitForInput(deadline);
    TakeSignals();
    std::deque<KeyCode> decoded;
    if (readable) ReadInput(decoded);
    decoder_.Expire(Now(), decoded);
    if (Deliver(decoded, keys)) return;
    if (deadline && Now() >= *deadline) return;
  }
}

// Reads and drops what has arrived, and goes on while more keeps coming
// within a short gap, as the rest of a paste does: for a moment at most,
// so a key held down does not keep the screen from taking keys.
void TerminalHost::DiscardTypedAhead() {
  constexpr Milliseconds kBurstGap{30};
  constexpr Milliseconds kLongest{500};
  const Milliseconds give_up = Now() + kLongest;
  std::deque<KeyCode> dropped;
  do {
    dropped.clear();
    WaitForKeys(kBurstGap, dropped);
  } while (!dropped.empty() && Now() < give_up);
}

// Sleeps until input arrives, a signal comes, the deadline passes or a
// partial key sequence is due to be settled. The signals the host acts on
// in its own time get through only here; a request to end that came before
// the sleep ends the program instead.
bool TerminalHost::WaitForInput(std::optional<Milliseconds> deadline) {
  const TerminalSignals::EndRequestsHeld held(*signals_);
  if (const int signal_number = EndRequested()) Interrupt(signal_number);
  std::optional<Milliseconds> wake = deadline;
  if (auto settle = decoder_.Deadline()) wake = wake ? std::min(*wake, *settle) : *settle;
  std::optional<timespec> timeout;
  if (wake) timeout = TimespecOf(std::max(*wake - Now(), Milliseconds{0}));
  pollfd input{STDIN_FILENO, POLLIN, 0};
  const int ready = ppoll(&input, 1, timeout ? &*timeout : nullptr, &signals_->wait_mask());
  return ready > 0;
}

void TerminalHost::ReadInput(std::deque<KeyCode>& decoded) {
  char bytes[4096];
  const ssize_t got = read(STDIN_FILENO, bytes, sizeof bytes);
  if (got > 0) {
    decoder_.Feed(std::string_view(bytes, static_cast<std::size_t>(got)), Now(), decoded);
  } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
    Interrupt(SIGHUP);  // the terminal hung up
  }
}

void TerminalHost::TakeSignals() {
  if (const int signal_number = EndRequested()) Interrupt(signal_number);
  if (signals_->TakeSuspendRequest()) Suspend();
  const bool continued = signals_->TakeContinueRequest();
  const bool resized = signals_->TakeRedrawRequest();
  if (continued) {
    TakeOver();
  } else if (resized) {
    Redraw();
  }
}

// Hands decoded keys to the console; Ctrl-Z acts at once, and keys typed
// while the window is too small for the screen are ignored.
bool TerminalHost::Deliver(const std::deque<KeyCode>& decoded, std::deque<KeyCode>& keys) {
  bool delivered = false;
  for (const KeyCode& key : decoded) {
    if (key == CharKey(kCtrlZ)) {
      Suspend();
    } else if (!too_small_) {
      keys.push_back(key);
      delivered = true;
    }
  }
  return delivered;
}

// Gives the terminal back to the shell while stopped, and takes it over
// again once continued.
void TerminalHost::Suspend() {
  Write(CursorReturn() + std::string(kInterruptedReset));
  LeaveRawMode();
  signals_->StopProcess();
  TakeOver();
}

// After a stop, by Ctrl-Z or from outside, the shell has had the terminal:
// its mode is set again and everything repainted, as at the start.
void TerminalHost::TakeOver() {
  EnterRawMode();
  Redraw();
}

void TerminalHost::Interrupt(int signal_number) {
  interrupted_ = true;
  throw ProgramInterrupted{signal_number, 128 + signal_number};
}

Host::Milliseconds TerminalHost::Now() {
  return std::chrono::duration_cast<Milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
}

CalendarDate TerminalHost::Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace nimbrel
