/*
 * Runs the built program on a pseudo-terminal and feeds its output to a libvterm screen, so that
 * tests can read text, colours and cursor as a user would see them. Start opens the terminal and
 * launches the program; keys, signals and size changes then act on it. Output reaches the model
 * only when Pump reads the master side and passes it to Feed, so the screen queries show the state
 * at the last read and a test has to wait for something before it looks. Reap collects the child's
 * status and keeps it for the exit waits and the destructor.
 */
#include "e2e/support/pty_session.h"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "console/cp437.h"
#include "support/escaped.h"
#include "support/pty_launch.h"
#include "support/run_to_end.h"

extern char** environ;

namespace nimbrel::e2e {
namespace {

using Clock = std::chrono::steady_clock;

// mkdtemp writes the chosen name over the X's in place, so the pattern has to be a string of its
// own, and it is the folder's path afterwards.
std::filesystem::path MakeFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "nimbrel-e2e-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "cannot make a working folder: " << std::strerror(errno);
  }
  return pattern;
}

// The terminal's colour index in the program's numbering (1 blue, 4 red,
// 6 brown...); -1 for the terminal's default colour.
int ColorNumber(const VTermColor& color, bool foreground) {
  const bool is_default =
      foreground ? VTERM_COLOR_IS_DEFAULT_FG(&color) : VTERM_COLOR_IS_DEFAULT_BG(&color);
  if (is_default || !VTERM_COLOR_IS_INDEXED(&color) || color.indexed.idx > 15) return -1;
  // The terminal counts red as 1 and blue as 4, the program the other way round, so the table
  // swaps those two bits: index 1 gives 4, index 3 gives 6. The bit for bright colours is kept, so
  // index 9 gives 12.
  constexpr int kProgramColorOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return (color.indexed.idx & 8) + kProgramColorOf[color.indexed.idx & 7];
}

// `stty -g` run on the terminal `fd`.
std::string SttyOf(int fd) {
  // stty works on the terminal at its standard input, so `fd` is handed over as that.
  std::string settings = testing::RunToEnd({.words = {"stty", "-g"}, .input = fd}).standard_output;
  while (!settings.empty() && settings.back() == '\n') settings.pop_back();
  return settings;
}

std::string TestName() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  if (test == nullptr) return "outside-a-test";
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  // Names of parameterised tests contain slashes, which would act as folders in the name of a dump
  // file.
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  return name;
}

char ColorDigit(int color) {
  return color < 0 ? '.' : "0123456789abcdef"[color & 15];
}

}  // namespace

PtySession::PtySession() : folder_(MakeFolder()) {
  vterm_ = vterm_new(25, 80);
  vterm_set_utf8(vterm_, 1);
  screen_ = vterm_obtain_screen(vterm_);
  // libvterm keeps a pointer to this table, so it has to outlive every session. The lambdas
  // capture nothing and find their session through `user`, which lets all sessions share one
  // table.
  static const VTermScreenCallbacks callbacks = [] {
    VTermScreenCallbacks c{};
    c.settermprop = [](VTermProp prop, VTermValue* value, void* user) {
      auto* session = static_cast<PtySession*>(user);
      if (prop == VTERM_PROP_CURSORVISIBLE) session->cursor_visible_ = value->boolean;
      // Set but not cleared here, so a program that has already left the alternate screen is still
      // found out.
      if (prop == VTERM_PROP_ALTSCREEN && value->boolean) session->used_alternate_screen_ = true;
      return 1;
    };
    c.bell = [](void* user) {
      ++static_cast<PtySession*>(user)->bells_;
      return 1;
    };
    c.sb_pushline = [](int, const VTermScreenCell*, void* user) {
      ++static_cast<PtySession*>(user)->scrolled_off_rows_;
      return 1;
    };
    return c;
  }();
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  vterm_screen_enable_altscreen(screen_, 1);
  // The reset comes after the callbacks are in place, so the properties it sets, such as a shown
  // cursor, reach the session too.
  vterm_screen_reset(screen_, 1);
  // Answers the program asks of the terminal go back to it.
  vterm_output_set_callback(
      vterm_,
      [](const char* bytes, std::size_t size, void* user) {
        const int master = static_cast<PtySession*>(user)->master_;
        if (master >= 0) {
          ssize_t ignored = write(master, bytes, size);
          (void)ignored;
        }
      },
      this);
  environment_["TERM"] = "xterm-256color";
  environment_["LANG"] = "C.UTF-8";
  environment_["LC_ALL"] = "C.UTF-8";
}

PtySession::~PtySession() {
  // Only a child not yet collected is killed, since the number of a collected one may already
  // belong to another process. SIGKILL cannot be caught, so the wait after it comes to an end.
  if (child_ > 0 && !exit_status_) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
  if (slave_ >= 0) close(slave_);
  vterm_free(vterm_);
  // With an error code to fill, remove_all reports a failure there instead of throwing out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void PtySession::PutFile(const std::string& name, std::string_view bytes) {
  std::ofstream file(folder_ / name, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file) ADD_FAILURE() << "cannot write " << (folder_ / name);
}

void PtySession::SetEnv(const std::string& name, const std::string& value) {
  environment_[name] = value;
}

void PtySession::UnsetEnv(const std::string& name) {
  // An empty value is stored rather than the entry erased: it tells Start to drop the variable,
  // where a missing entry would let the test runner's own value through.
  environment_[name] = std::nullopt;
}

void PtySession::ShowBeforeStart(std::string_view bytes) {
  shown_before_start_ += bytes;
}

void PtySession::WriteFromAnotherProgram(std::string_view bytes) {
  // A write may take only part of the bytes, so the rest is tried again. When the terminal's queue
  // is full, reading the program's side of the output makes room.
  while (!bytes.empty()) {
    const ssize_t written = write(slave_, bytes.data(), bytes.size());
    if (written < 0 && (errno == EAGAIN || errno == EINTR)) {
      Pump(Milliseconds{10});
      continue;
    }
    if (written <= 0) {
      ADD_FAILURE() << "cannot write to the terminal: " << std::strerror(errno);
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void PtySession::InheritIgnoredAndBlocked(int signal_number) {
  // Only noted here; Start passes the list to the launch, so a call after Start has no effect on
  // the running program.
  inherited_ignored_.push_back(signal_number);
}

void PtySession::Start(int columns, int rows) {
  vterm_set_size(vterm_, rows, columns);
  // These bytes go straight to the model and not through Feed, so they show on the screen but are
  // not counted in Output().
  vterm_input_write(vterm_, shown_before_start_.data(), shown_before_start_.size());
  testing::ProgramLaunch launch{NIMBREL_BINARY, folder_, {}, inherited_ignored_, file_size_limit_};
  // The runner's own environment is the base, and the session's settings are laid over it. The map
  // holds one value for each name, so a variable set by both is not passed twice.
  std::map<std::string, std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    const std::size_t equals = text.find('=');
    if (equals != std::string_view::npos) {
      variables[std::string(text.substr(0, equals))] = std::string(text.substr(equals + 1));
    }
  }
  for (const auto& [name, value] : environment_) {
    if (value) {
      variables[name] = *value;
    } else {
      variables.erase(name);
    }
  }
  for (const auto& [name, value] : variables) launch.environment.push_back(name + "=" + value);
  try {
    const testing::Pty pty = testing::OpenPty(columns, rows);
    master_ = pty.master;
    slave_ = pty.slave;
    // Read before the program starts, while the terminal still has the mode that tests later
    // expect to find given back.
    stty_before_ = SttyOf(slave_);
    child_ = testing::StartInPty(pty, launch);
  } catch (const std::runtime_error& failure) {
    ADD_FAILURE() << failure.what();
  }
}

::testing::AssertionResult PtySession::StartAtMainMenu() {
  // The key is sent only once the prompt is on the screen. If the prompt never shows, its failure
  // is returned and no key is sent.
  Start();
  if (auto shown = WaitForText(22, "  Press any key to continue..."); !shown) return shown;
  SendKeys(" ");
  return WaitForText(21, "<Q>uit");
}

void PtySession::SendKeys(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(master_, bytes.data(), bytes.size());
    if (written < 0 && (errno == EAGAIN || errno == EINTR)) {
      Pump(Milliseconds{10});  // let the program read before more is sent
      continue;
    }
    if (written <= 0) {
      ADD_FAILURE() << "cannot send keys: " << std::strerror(errno);
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void PtySession::Watch(Milliseconds duration) {
  const auto deadline = Clock::now() + duration;
  // Pump returns as soon as output arrives, so it is called again with the time that is left until
  // the whole duration is over.
  for (auto left = duration; left > Milliseconds{0};
       left = std::chrono::duration_cast<Milliseconds>(deadline - Clock::now())) {
    Pump(left);
  }
}

bool PtySession::WaitUntilKeysRead(Milliseconds patience) {
  // Keys written take a moment to reach the program's side of the terminal,
  // and until they do none are counted there: look only after a first wait,
  // which output from the program (it has read something) cuts short.
  const auto deadline = Clock::now() + patience;
  for (;;) {
    Pump(Milliseconds{1});
    int unread = 0;
    // FIONREAD on the program's side gives the bytes still waiting to be read; none left means the
    // keys were taken.
    if (ioctl(slave_, FIONREAD, &unread) == 0 && unread == 0) return true;
    if (Clock::now() >= deadline) return false;
  }
}

void PtySession::SendSignal(int signal_number) {
  kill(child_, signal_number);
}

::testing::AssertionResult PtySession::StopFromOutside(Milliseconds patience) {
  kill(child_, SIGSTOP);
  const auto deadline = Clock::now() + patience;
  for (;;) {
    siginfo_t info{};
    // WNOHANG makes waitid succeed even when nothing has happened, leaving the process number
    // zero, so that number is checked too. WNOWAIT leaves the stop to be reported again to a later
    // wait.
    if (waitid(P_PID, static_cast<id_t>(child_), &info, WSTOPPED | WNOHANG | WNOWAIT) == 0 &&
        info.si_pid == child_ && info.si_code == CLD_STOPPED) {
      return ::testing::AssertionSuccess();
    }
    if (Clock::now() >= deadline) {
      return ::testing::AssertionFailure()
             << "the program did not stop within " << patience.count() << " ms";
    }
    Pump(Milliseconds{10});
  }
}

void PtySession::SetCookedModeFromAnotherProgram() {
  termios mode{};
  if (tcgetattr(slave_, &mode) != 0) {
    ADD_FAILURE() << "cannot read the terminal's mode: " << std::strerror(errno);
    return;
  }
  // Flags are added to the mode just read, so settings not named here stay as the program made
  // them.
  mode.c_iflag |= ICRNL | IXON;
  mode.c_oflag |= OPOST;
  mode.c_lflag |= ECHO | ICANON | ISIG | IEXTEN;
  if (tcsetattr(slave_, TCSANOW, &mode) != 0) {
    ADD_FAILURE() << "cannot set the terminal's mode: " << std::strerror(errno);
  }
}

void PtySession::KillAtOnce() {
  // A program that has already ended keeps its own status. Otherwise the kill gives 128 + 9 = 137.
  if (Reap()) return;
  kill(child_, SIGKILL);
  int status = 0;
  if (waitpid(child_, &status, 0) == child_) {
    exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
}

void PtySession::HangUp() {
  // Output that has already arrived is taken in first, as it cannot be read once the master is
  // closed. The -1 then makes Pump return at once and keeps the destructor from closing the
  // descriptor again.
  Pump(Milliseconds{0});
  close(master_);
  master_ = -1;
}

void PtySession::Resize(int columns, int rows) {
  // Output drawn for the old size is read while the model still has that size. The model changes
  // before the terminal does, because the program may redraw as soon as it learns of the new size.
  Pump(Milliseconds{0});
  vterm_set_size(vterm_, rows, columns);
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  ioctl(master_, TIOCSWINSZ, &size);
}

::testing::AssertionResult PtySession::WaitForText(int row, std::string_view utf8,
                                                   Milliseconds patience) {
  std::ostringstream what;
  what << "row " << row << " to contain \"" << utf8 << "\"";
  return WaitForScreen([&] { return RowText(row).find(utf8) != std::string::npos; }, what.str(),
                       patience);
}

::testing::AssertionResult PtySession::WaitForScreen(const std::function<bool()>& holds,
                                                     std::string_view what, Milliseconds patience) {
  const auto deadline = Clock::now() + patience;
  for (;;) {
    // All output that is ready is read before the condition is tested, so a half-read screen is
    // less likely to be judged. The time is checked only after that test, so what arrives during
    // the last wait still counts.
    while (Pump(Milliseconds{0})) {
    }
    if (holds()) return ::testing::AssertionSuccess();
    const auto left = std::chrono::duration_cast<Milliseconds>(deadline - Clock::now());
    if (left <= Milliseconds{0}) break;
    Pump(left);
  }
  return ::testing::AssertionFailure() << "waited " << patience.count() << " ms for " << what
                                       << "; the screen is in " << WriteDump(what);
}

std::optional<int> PtySession::WaitForExit(Milliseconds patience) {
  const auto deadline = Clock::now() + patience;
  // The child's end is not an event on the terminal: look for it between reads.
  constexpr Milliseconds kLook{10};
  while (!Reap()) {
    if (Clock::now() >= deadline) {
      ADD_FAILURE() << "the program still runs after " << patience.count()
                    << " ms; the screen is in " << WriteDump("the program to end");
      return std::nullopt;
    }
    // Reading while waiting also keeps the terminal's queue from filling up, which could block the
    // program in a write and stop it from ending.
    Pump(kLook);
  }
  // What it wrote last may still be on its way through the terminal.
  constexpr Milliseconds kQuiet{50};
  while (Pump(kQuiet)) {
  }
  return exit_status_;
}

std::optional<int> PtySession::WaitForExitUnread(Milliseconds patience) {
  const auto deadline = Clock::now() + patience;
  // Nothing is read here, so the output stays in the terminal. A timeout adds no failure and
  // writes no dump; the caller has to check for an empty result.
  while (!Reap()) {
    if (Clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(Milliseconds{1});
  }
  return exit_status_;
}

bool PtySession::Reap() {
  // A child can be collected only once, so the first status is kept for later calls. An exit gives
  // its own code, a signal 128 plus its number: SIGTERM, 15, gives 143.
  if (exit_status_) return true;
  if (child_ <= 0) return false;
  int status = 0;
  if (waitpid(child_, &status, WNOHANG) != child_) return false;
  exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  died_of_signal_ = WIFSIGNALED(status);
  return true;
}

bool PtySession::Pump(Milliseconds wait) {
  if (master_ < 0) return false;
  pollfd output{master_, POLLIN, 0};
  if (poll(&output, 1, static_cast<int>(wait.count())) <= 0 || !(output.revents & POLLIN)) {
    return false;
  }
  bool got_any = false;
  char buffer[8192];
  // Reads until nothing is left, so one call may take several buffers. The master has to be
  // non-blocking, or the read after the last byte would wait.
  for (ssize_t got; (got = read(master_, buffer, sizeof buffer)) > 0;) {
    Feed(buffer, static_cast<std::size_t>(got));
    got_any = true;
  }
  return got_any;
}

void PtySession::Feed(const char* bytes, std::size_t size) {
  // The raw bytes are kept for checks of the sequences sent; libvterm gets the same bytes and
  // carries a sequence split between two reads over to the next.
  output_.append(bytes, size);
  vterm_input_write(vterm_, bytes, size);
}

std::string PtySession::RowText(int row) const {
  int rows = 0;
  int columns = 0;
  vterm_get_size(vterm_, &rows, &columns);
  std::string text;
  for (int column = 1; column <= columns; ++column) text += TextAt(row, column, 1);
  return text;
}

std::string PtySession::TextAt(int row, int column, int length) const {
  std::string text;
  for (int i = 0; i < length; ++i) {
    VTermScreenCell cell{};
    // Rows and columns count from 1 here and from 0 in libvterm, so row 9, column 12 is its cell
    // 8, 11. `length` counts cells, not bytes.
    vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1 + i}, &cell);
    // A cell that holds no character reads as a space, so blank and erased stretches compare equal
    // to spaces.
    if (cell.chars[0] == 0) {
      text += ' ';
      continue;
    }
    for (int c = 0; c < VTERM_MAX_CHARS_PER_CELL && cell.chars[c] != 0; ++c) {
      AppendUtf8(cell.chars[c], text);
    }
  }
  return text;
}

int PtySession::Foreground(int row, int column) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
  return ColorNumber(cell.fg, true);
}

int PtySession::Background(int row, int column) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
  return ColorNumber(cell.bg, false);
}

int PtySession::ForegroundInForce() const {
  VTermValue color{};
  // This asks for the pen, the colour the next text would get, and not for the colour of a cell
  // already drawn.
  vterm_state_get_penattr(vterm_obtain_state(vterm_), VTERM_ATTR_FOREGROUND, &color);
  return ColorNumber(color.color, true);
}

int PtySession::BackgroundInForce() const {
  VTermValue color{};
  vterm_state_get_penattr(vterm_obtain_state(vterm_), VTERM_ATTR_BACKGROUND, &color);
  return ColorNumber(color.color, false);
}

int PtySession::CursorRow() const {
  VTermPos position;
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  return position.row + 1;
}

int PtySession::CursorColumn() const {
  VTermPos position;
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  return position.col + 1;
}

bool PtySession::CursorVisible() const {
  return cursor_visible_;
}

std::string PtySession::ScreenDump() const {
  int rows = 0;
  int columns = 0;
  vterm_get_size(vterm_, &rows, &columns);
  std::ostringstream dump;
  dump << "text (" << columns << "x" << rows << "):\n";
  for (int row = 1; row <= rows; ++row) dump << "|" << RowText(row) << "|\n";
  dump << "\ncolours, foreground/background (0-f; . = default):\n";
  for (int row = 1; row <= rows; ++row) {
    std::string fg;
    std::string bg;
    for (int column = 1; column <= columns; ++column) {
      fg += ColorDigit(Foreground(row, column));
      bg += ColorDigit(Background(row, column));
    }
    dump << fg << "  " << bg << "\n";
  }
  dump << "\ncursor: row " << CursorRow() << ", column " << CursorColumn()
       << (cursor_visible_ ? ", shown" : ", hidden") << "\nbells: " << bells_
       << "\nexit status: " << (exit_status_ ? std::to_string(*exit_status_) : "running") << "\n";
  return dump.str();
}

std::string PtySession::WriteDump(std::string_view what) const {
  std::filesystem::create_directories(E2E_DUMP_DIR);
  const std::filesystem::path path = std::filesystem::path(E2E_DUMP_DIR) /
                                     (TestName() + "-" + std::to_string(++dumps_written_) + ".txt");
  std::ofstream file(path);
  constexpr std::size_t kOutputTail = 4000;
  // With 10000 bytes received the dump shows those from 6000 on; with 4000 or fewer it shows them
  // all.
  const std::string_view tail = std::string_view(output_).substr(
      output_.size() > kOutputTail ? output_.size() - kOutputTail : 0);
  file << "waited for: " << what << "\n\n"
       << ScreenDump() << "\nlast bytes received:\n"
       << testing::Escaped(tail) << "\n";
  return path.string();
}

std::string PtySession::ReadFile(const std::string& name) const {
  std::ifstream file(folder_ / name, std::ios::binary);
  std::ostringstream bytes;
  // A file that cannot be opened gives an empty string, the same as an empty file.
  bytes << file.rdbuf();
  return bytes.str();
}

std::string PtySession::SttyNow() const {
  return SttyOf(slave_);
}

::testing::AssertionResult AnswerWhenAsked(PtySession& session, int row, std::string_view question,
                                           std::string_view answer) {
  auto asked = session.WaitForText(row, question);
  // The answer is typed only after its question has appeared; otherwise nothing is sent and the
  // failed wait is returned.
  if (asked) {
    session.SendKeys(answer);
    session.SendKeys(key::kEnter);
  }
  return asked;
}

}  // namespace nimbrel::e2e
