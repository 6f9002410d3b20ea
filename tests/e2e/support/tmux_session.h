// The built program in a window of its own tmux server, read back with
// tmux's own copy of the screen, so a test sees what tmux makes of it.
//
//   TmuxSession tmux;
//   ASSERT_TRUE(tmux.Start());
//   ASSERT_TRUE(tmux.WaitForText(22, "Press any key to continue"));
//   tmux.SendText(" ");
//   tmux.SendKey("Home");  // a key as tmux names it
//   ...
//   EXPECT_EQ(tmux.WaitForExit(), 0);
//
// The server listens on a socket in a fresh working folder, reads no
// configuration of the user's and is ended with the session. Rows count
// from 1; texts are UTF-8.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/support/pty_session.h"

namespace nimbrel::e2e {

class TmuxSession {
 public:
  TmuxSession();
  // Ends the tmux server and removes the working folder.
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Starts the program in an 80x25 window with no status line, the locale
  // C.UTF-8 and the terminal type tmux gives its windows.
  ::testing::AssertionResult Start();

  // Text typed as it is; a key by its tmux name ("Home", "F1", "Enter").
  void SendText(std::string_view text);
  void SendKey(std::string_view name);

  // Waits until `row` contains `utf8`.
  ::testing::AssertionResult WaitForText(int row, std::string_view utf8,
                                         Milliseconds patience = kPatience);
  // Waits for the program to end and gives its exit status.
  std::optional<int> WaitForExit(Milliseconds patience = kPatience);

  // The screen as tmux holds it now: the rows' texts with trailing blanks
  // trimmed, one row's text, and one row with the colour codes tmux would
  // draw it with.
  std::vector<std::string> Rows();
  std::string RowText(int row);
  std::string RowWithColours(int row);
  // The terminal type the program was given (TERM inside the window).
  std::string TerminalType();

 private:
  // Runs tmux on the session's server with `arguments`; its output.
  std::string Tmux(const std::vector<std::string>& arguments, bool quiet = false);
  std::vector<std::string> Capture(const std::vector<std::string>& options = {});

  std::filesystem::path folder_;
  std::string socket_;
  bool started_ = false;
};

}  // namespace nimbrel::e2e
