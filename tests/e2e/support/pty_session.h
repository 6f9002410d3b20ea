// The built program in a pseudo-terminal of its own, its output read back
// through a terminal emulator, so a test sees the screen a user would see.
//
//   PtySession session;
//   session.PutFile("nimb.cfg", "\"Springfield\",\"IL\"\r\n");
//   ASSERT_TRUE(session.StartAtMainMenu());
//   session.SendKeys("g");
//   ASSERT_TRUE(session.WaitForText(row, "what the screen shows there"));
//   ...
//   session.SendKeys("q");
//   EXPECT_EQ(session.WaitForExit(), 0);
//
// Rows and columns count from 1. Texts are UTF-8, as the terminal shows
// them ("╔", "░", "°"). Every wait polls until it holds or its time is up;
// a failed wait writes the screen it saw to a file and names it.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace nimbrel::e2e {

using Milliseconds = std::chrono::milliseconds;
// How long a wait looks for what it expects before it fails.
inline constexpr Milliseconds kPatience{5000};
// Long enough for the program's own two-second pauses.
inline constexpr Milliseconds kPatienceWithPause{8000};

// Keys as a terminal of type xterm sends them.
namespace key {
inline constexpr std::string_view kEnter = "\r";
inline constexpr std::string_view kEscape = "\x1b";
inline constexpr std::string_view kBackspace = "\x7f";
inline constexpr std::string_view kCtrlC = "\x03";
inline constexpr std::string_view kCtrlZ = "\x1a";
inline constexpr std::string_view kUp = "\x1b[A";
inline constexpr std::string_view kDown = "\x1b[B";
inline constexpr std::string_view kRight = "\x1b[C";
inline constexpr std::string_view kLeft = "\x1b[D";
inline constexpr std::string_view kF1 = "\x1bOP";
}  // namespace key

class PtySession {
 public:
  // Makes a fresh, empty working folder; the program is not started yet.
  PtySession();
  // Ends the program if it still runs and removes the working folder.
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // Before Start: files for the working folder, and the environment (TERM
  // is xterm-256color and the locale C.UTF-8 unless changed here).
  void PutFile(const std::string& name, std::string_view bytes);
  void SetEnv(const std::string& name, const std::string& value);
  void UnsetEnv(const std::string& name);
  // Before Start: a limit on the size of the files the program writes, as
  // `ulimit -f` sets it.
  void LimitFileSize(std::uint64_t bytes) { file_size_limit_ = bytes; }
  // What the terminal showed before the program started, written to it as
  // by another program (bytes for the emulator, escape sequences allowed),
  // in a terminal of the size Start is given.
  void ShowBeforeStart(std::string_view bytes);
  // Written to the terminal by another program, such as the shell while
  // this one is stopped.
  void WriteFromAnotherProgram(std::string_view bytes);
  // A signal the program inherits ignored and blocked, as a parent may
  // leave it (an exec keeps both).
  void InheritIgnoredAndBlocked(int signal_number);

  // Starts the program in a terminal of that size.
  void Start(int columns = 80, int rows = 25);
  // Starts the program and passes its introduction: the main menu is shown.
  ::testing::AssertionResult StartAtMainMenu();

  void SendKeys(std::string_view bytes);
  // Takes in what the program shows for `duration`, waiting for nothing in
  // particular.
  void Watch(Milliseconds duration);
  // Takes in what the program shows until it has read every key sent (as a
  // typist waits for each key to be taken); false when it has not read
  // them within `patience`.
  bool WaitUntilKeysRead(Milliseconds patience);
  void SendSignal(int signal_number);
  // Stops the program with SIGSTOP, as `kill -STOP` from another shell does,
  // and waits until it has stopped.
  ::testing::AssertionResult StopFromOutside(Milliseconds patience = kPatience);
  // Puts the terminal in the cooked mode a shell leaves it in (keys echoed,
  // read a line at a time), as the shell does while the program is stopped.
  void SetCookedModeFromAnotherProgram();
  // Ends the program at once with SIGKILL, as a crash or a power cut would,
  // and waits for it to be gone; what it wrote last is not waited for.
  void KillAtOnce();
  // Closes the terminal, as closing its window does: the program's
  // terminal hangs up and it is sent SIGHUP. Nothing more can be shown.
  void HangUp();
  // Changes the window size; the program is told as by a real terminal.
  void Resize(int columns, int rows);

  // Waits until `row` contains `utf8`.
  ::testing::AssertionResult WaitForText(int row, std::string_view utf8,
                                         Milliseconds patience = kPatience);
  // Waits until `holds` is true; `what` names the wait in a failure.
  ::testing::AssertionResult WaitForScreen(const std::function<bool()>& holds,
                                           std::string_view what,
                                           Milliseconds patience = kPatience);
  // Waits for the program to end: its exit status, or 128 + the signal that
  // ended it (as a shell reports it); nothing if it is still running.
  std::optional<int> WaitForExit(Milliseconds patience = kPatience);
  // Waits for the program to end while nothing it writes is read, as from a
  // terminal that has stopped taking output: as WaitForExit, but what it
  // wrote stays unread.
  std::optional<int> WaitForExitUnread(Milliseconds patience);
  // After WaitForExit: whether the program died of a signal rather than
  // exiting with a status.
  bool DiedOfSignal() const { return died_of_signal_; }

  // The screen as the terminal shows it now.
  std::string RowText(int row) const;  // all columns, blanks included
  std::string TextAt(int row, int column, int length) const;
  // Colours of a cell as the program numbers them (0 black, 1 blue, 3 cyan,
  // 4 red, 7 white, 14 yellow...); -1 for the terminal's default colour.
  int Foreground(int row, int column) const;
  int Background(int row, int column) const;
  // The colours in force: what the next text written to the terminal, by
  // the program or by the shell after it, comes out in.
  int ForegroundInForce() const;
  int BackgroundInForce() const;
  int CursorRow() const;
  int CursorColumn() const;
  bool CursorVisible() const;
  int Bells() const { return bells_; }
  // Rows pushed off the top of the terminal by output reaching its bottom.
  int ScrolledOffRows() const { return scrolled_off_rows_; }
  bool UsedAlternateScreen() const { return used_alternate_screen_; }
  // Every byte the program wrote to the terminal.
  const std::string& Output() const { return output_; }
  // 25 rows of text, a map of colours and the cursor, for reading by eye.
  std::string ScreenDump() const;

  std::string ReadFile(const std::string& name) const;
  const std::filesystem::path& folder() const { return folder_; }
  // The terminal's settings as `stty -g` prints them, before the program
  // started and now.
  const std::string& SttyBefore() const { return stty_before_; }
  std::string SttyNow() const;

 private:
  // Takes in whatever output arrives within `wait`; false when none came.
  bool Pump(Milliseconds wait);
  void Feed(const char* bytes, std::size_t size);
  bool Reap();
  std::string WriteDump(std::string_view what) const;

  std::filesystem::path folder_;
  std::map<std::string, std::optional<std::string>> environment_;
  std::vector<int> inherited_ignored_;
  std::string shown_before_start_;
  std::optional<std::uint64_t> file_size_limit_;
  VTerm* vterm_ = nullptr;
  VTermScreen* screen_ = nullptr;
  int master_ = -1;
  int slave_ = -1;
  pid_t child_ = -1;
  std::optional<int> exit_status_;
  bool died_of_signal_ = false;
  std::string output_;
  std::string stty_before_;
  int bells_ = 0;
  int scrolled_off_rows_ = 0;
  bool cursor_visible_ = true;
  bool used_alternate_screen_ = false;
  mutable int dumps_written_ = 0;
};

// Types `answer` and Enter once `question` shows on `row`, as a user answers
// a question of a screen.
::testing::AssertionResult AnswerWhenAsked(PtySession& session, int row, std::string_view question,
                                           std::string_view answer);

}  // namespace nimbrel::e2e
