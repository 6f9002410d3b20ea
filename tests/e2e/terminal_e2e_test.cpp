// How the program takes over the terminal and gives it back: interruptions,
// refusals, window sizes, suspending, keys and glyphs.
#include <gtest/gtest.h>
#include <signal.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/support/output_check.h"
#include "e2e/support/plain_run.h"
#include "e2e/support/pty_session.h"

namespace nimbrel::e2e {
namespace {

constexpr std::string_view kTooSmall = "Nimbrel needs a terminal of at least 80 columns by 25 rows";

std::size_t Occurrences(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

struct Interruption {
  const char* name;
  std::function<void(PtySession&)> act;
  int status;
};

TEST(TerminalEndToEnd, InterruptionsEndTheProgramAndRestoreTheTerminal) {
  const Interruption interruptions[] = {
      {"Ctrl-C", [](PtySession& s) { s.SendKeys(key::kCtrlC); }, 130},
      {"SIGINT", [](PtySession& s) { s.SendSignal(SIGINT); }, 130},
      {"SIGTERM", [](PtySession& s) { s.SendSignal(SIGTERM); }, 143},
      {"SIGHUP", [](PtySession& s) { s.SendSignal(SIGHUP); }, 129},
  };
  for (const Interruption& interruption : interruptions) {
    SCOPED_TRACE(interruption.name);
    PtySession session;
    ASSERT_TRUE(session.StartAtMainMenu());
    interruption.act(session);
    EXPECT_EQ(session.WaitForExit(), interruption.status);
    EXPECT_EQ(session.SttyNow(), session.SttyBefore());
    EXPECT_TRUE(session.CursorVisible());
    EXPECT_EQ(session.CursorColumn(), 1);        // the shell's prompt starts a fresh line
    EXPECT_EQ(session.ForegroundInForce(), -1);  // the terminal's plain colours
    EXPECT_EQ(session.BackgroundInForce(), -1);
  }
}

// A terminal that stops taking output, as a stalled link or a hung terminal
// program does: with hundreds of screen changes left unread, a request to
// end still ends the program, and the terminal's settings are given back.
TEST(TerminalEndToEnd, ATerminalThatStopsReadingStillLetsTheProgramEnd) {
  const Interruption interruptions[] = {
      {"Ctrl-C", [](PtySession& s) { s.SendKeys(key::kCtrlC); }, 130},
      {"SIGTERM", [](PtySession& s) { s.SendSignal(SIGTERM); }, 143},
      {"SIGHUP", [](PtySession& s) { s.SendSignal(SIGHUP); }, 129},
  };
  for (const Interruption& interruption : interruptions) {
    SCOPED_TRACE(interruption.name);
    PtySession session;
    ASSERT_TRUE(session.StartAtMainMenu());
    std::string keys;
    for (int i = 0; i < 200; ++i) keys += "n ";  // the humidity map and back, 600 KB unread
    session.SendKeys(keys);
    ASSERT_FALSE(session.WaitForExitUnread(Milliseconds{500})) << "it ended by itself";
    interruption.act(session);
    EXPECT_EQ(session.WaitForExitUnread(kPatience), interruption.status);
    EXPECT_TRUE(session.DiedOfSignal());
    EXPECT_EQ(session.SttyNow(), session.SttyBefore());
  }
}

// Whether the output from `from` on holds a frame painted in full: it alone
// begins at the top left with every colour set afresh, as the terminal's
// screen is taken to be unknown.
bool RepaintedInFull(std::string_view output, std::size_t from) {
  return output.find("\x1b[H\x1b[0;", from) != std::string_view::npos;
}

// Also after the terminal was taken back from a continue: the restore made
// ready at the start holds for the whole run.
TEST(TerminalEndToEnd, ACrashStillGivesTheTerminalBack) {
  for (const bool continued_first : {false, true}) {
    for (int crash : {SIGSEGV, SIGABRT, SIGFPE}) {
      SCOPED_TRACE(std::to_string(crash) + (continued_first ? " after a continue" : ""));
      PtySession session;
      ASSERT_TRUE(session.StartAtMainMenu());
      if (continued_first) {
        const std::size_t bytes_before = session.Output().size();
        session.SendSignal(SIGCONT);
        ASSERT_TRUE(session.WaitForScreen(
            [&] { return RepaintedInFull(session.Output(), bytes_before); }, "a repaint"));
      }
      session.SendSignal(crash);
      EXPECT_EQ(session.WaitForExit(), 128 + crash);
      EXPECT_EQ(session.SttyNow(), session.SttyBefore());
      EXPECT_TRUE(session.CursorVisible());
      EXPECT_EQ(session.CursorColumn(), 1);
    }
  }
}

TEST(TerminalEndToEnd, WithoutATerminalTheProgramRefusesInOneLine) {
  const PlainRun run = RunWithoutTerminal();
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_EQ(run.standard_error, "nimbrel: standard input is not a terminal\n");
  EXPECT_EQ(run.standard_output, "");
}

TEST(TerminalEndToEnd, TerminalTypesThatCannotShowAScreenAreRefused) {
  struct Case {
    std::optional<std::string> term;
    std::string_view message;
  };
  const Case cases[] = {
      {"dumb", "nimbrel: the terminal type \"dumb\" cannot show a full screen"},
      {std::nullopt, "nimbrel: the terminal type is not set (TERM)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term.value_or("(unset)"));
    PtySession session;
    if (c.term) {
      session.SetEnv("TERM", *c.term);
    } else {
      session.UnsetEnv("TERM");
    }
    session.Start();
    EXPECT_EQ(session.WaitForExit(), 2);
    EXPECT_EQ(session.Output(), std::string(c.message) + "\r\n");
    EXPECT_EQ(session.SttyNow(), session.SttyBefore());
  }
}

TEST(TerminalEndToEnd, TooSmallAWindowShowsANoticeUntilItIsLargeEnough) {
  PtySession session;
  ASSERT_TRUE(session.StartAtMainMenu());
  session.Resize(70, 20);
  ASSERT_TRUE(session.WaitForText(1, kTooSmall));
  ASSERT_TRUE(session.WaitForText(2, "this window is 70 by 20"));
  session.Resize(80, 25);
  ASSERT_TRUE(session.WaitForText(21, "<Q>uit"));
  EXPECT_EQ(session.TextAt(3, 16, 22), "Nimbrel - version 3.50");
  EXPECT_EQ(session.TextAt(9, 12, 16), "<G>et a Forecast");
  EXPECT_EQ(session.Background(24, 80), 7);
}

TEST(TerminalEndToEnd, TheNoticeFitsAVerySmallWindowWithoutScrolling) {
  struct Case {
    int columns;
    int rows;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {20, 5, {"Nimbrel needs a term", "this window is 20 by", std::string(20, ' ')}},
      {1, 1, {"N"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows));
    PtySession session;
    session.Start(c.columns, c.rows);
    ASSERT_TRUE(session.WaitForText(1, c.shown[0]));
    session.Watch(Milliseconds{100});
    for (std::size_t row = 0; row < c.shown.size(); ++row) {
      EXPECT_EQ(session.RowText(static_cast<int>(row) + 1), c.shown[row]);
    }
    EXPECT_EQ(session.ScrolledOffRows(), 0);
  }
}

TEST(TerminalEndToEnd, KeysTypedWhileTheWindowIsTooSmallAreIgnored) {
  PtySession session;
  ASSERT_TRUE(session.StartAtMainMenu());
  session.Resize(70, 20);
  ASSERT_TRUE(session.WaitForText(1, kTooSmall));
  // Ctrl-Z redraws the notice: once it is back, the key before it was read.
  const std::size_t notices = Occurrences(session.Output(), kTooSmall);
  session.SendKeys("x");
  session.SendKeys(key::kCtrlZ);
  ASSERT_TRUE(session.WaitForScreen(
      [&] { return Occurrences(session.Output(), kTooSmall) > notices; }, "the notice again"));
  const int bells = session.Bells();
  session.Resize(80, 25);
  ASSERT_TRUE(session.WaitForText(21, "<Q>uit"));
  EXPECT_EQ(session.Bells(), bells);
  EXPECT_EQ(session.RowText(23), std::string(80, ' '));
}

TEST(TerminalEndToEnd, ResumingOrAnOutsideContinueRepaintsEverything) {
  const std::pair<const char*, std::function<void(PtySession&)>> resumes[] = {
      {"Ctrl-Z", [](PtySession& s) { s.SendKeys(key::kCtrlZ); }},
      {"SIGCONT", [](PtySession& s) { s.SendSignal(SIGCONT); }},
  };
  for (const auto& [name, resume] : resumes) {
    SCOPED_TRACE(name);
    PtySession session;
    ASSERT_TRUE(session.StartAtMainMenu());
    const std::size_t bytes_before = session.Output().size();
    resume(session);
    ASSERT_TRUE(session.WaitForScreen(
        [&] { return RepaintedInFull(session.Output(), bytes_before); }, "a full repaint"));
    ASSERT_TRUE(session.WaitForText(21, "<Q>uit"));
    EXPECT_EQ(session.TextAt(3, 16, 22), "Nimbrel - version 3.50");
    EXPECT_NE(session.SttyNow(), session.SttyBefore());  // taken over again
    session.SendKeys("q");
    EXPECT_EQ(session.WaitForExit(), 0);
    EXPECT_EQ(session.SttyNow(), session.SttyBefore());
  }
}

// While stopped from outside, the shell put the terminal in its own cooked
// mode: once continued the program takes it back, so a key acts at once and
// is not echoed, and the quit still gives back the mode found at the start.
TEST(TerminalEndToEnd, AContinueAfterAnOutsideStopTakesTheTerminalBack) {
  PtySession session;
  ASSERT_TRUE(session.StartAtMainMenu());
  ASSERT_TRUE(session.StopFromOutside());
  session.SetCookedModeFromAnotherProgram();
  const std::size_t bytes_before = session.Output().size();
  session.SendSignal(SIGCONT);
  ASSERT_TRUE(session.WaitForScreen([&] { return RepaintedInFull(session.Output(), bytes_before); },
                                    "a full repaint"));
  ASSERT_TRUE(session.WaitForText(21, "<Q>uit"));
  const std::size_t bytes_before_key = session.Output().size();
  session.SendKeys("%");
  ASSERT_TRUE(session.WaitForText(23, "Choose one of the available options."));
  EXPECT_EQ(session.Output().find('%', bytes_before_key), std::string::npos);  // not echoed
  EXPECT_EQ(session.Bells(), 1);
  session.SendKeys("q");
  EXPECT_EQ(session.WaitForExit(), 0);
  EXPECT_EQ(session.SttyNow(), session.SttyBefore());
}

// Fills a window with what an earlier listing might have left there.
std::string Leftovers(int columns, int rows) {
  std::string bytes;
  for (int row = 1; row <= rows; ++row) {
    bytes += "\x1b[" + std::to_string(row) + ";1H";
    for (int column = 1; column <= columns; ++column) bytes += "-rw-r--r-- "[column % 11];
  }
  return bytes;
}

// Whether nothing is left outside the 80x25 screen of a window that size.
bool OutsideIsBlank(const PtySession& session, int columns, int rows) {
  for (int row = 1; row <= rows; ++row) {
    const int from = row <= 25 ? 81 : 1;
    for (int column = from; column <= columns; ++column) {
      if (session.TextAt(row, column, 1) != " " || session.Background(row, column) != -1) {
        return false;
      }
    }
  }
  return true;
}

TEST(TerminalEndToEnd, ALargerWindowShowsNothingButTheScreenAtStartResumeAndResize) {
  PtySession session;
  session.ShowBeforeStart(Leftovers(100, 30));
  session.Start(100, 30);
  ASSERT_TRUE(session.WaitForText(22, "  Press any key to continue..."));
  ASSERT_TRUE(session.WaitForScreen([&] { return OutsideIsBlank(session, 100, 30); },
                                    "nothing outside the screen at the start"));
  EXPECT_EQ(session.TextAt(25, 1, 80), Leftovers(80, 25).substr(Leftovers(80, 24).size() + 7));

  // As if the shell had listed a folder while the program was stopped.
  session.WriteFromAnotherProgram(Leftovers(100, 30));
  session.SendSignal(SIGCONT);
  ASSERT_TRUE(session.WaitForScreen([&] { return OutsideIsBlank(session, 100, 30); },
                                    "nothing outside the screen after the resume"));
  ASSERT_TRUE(session.WaitForText(22, "  Press any key to continue..."));

  session.WriteFromAnotherProgram(Leftovers(100, 30));
  session.Resize(110, 32);
  ASSERT_TRUE(session.WaitForScreen([&] { return OutsideIsBlank(session, 110, 32); },
                                    "nothing outside the screen after the resize"));
  EXPECT_EQ(session.TextAt(22, 1, 30), "  Press any key to continue...");
  EXPECT_EQ(session.TextAt(1, 1, 3), "╔══");
  EXPECT_TRUE(SendsOnlyTheRenderersOwnSequences(session.Output()));
}

TEST(TerminalEndToEnd, ALoneEscapeIsAKeyOfItsOwn) {
  PtySession session;
  ASSERT_TRUE(session.StartAtMainMenu());
  session.SendKeys(key::kEscape);
  EXPECT_TRUE(session.WaitForText(23, "Choose one of the available options."));
}

// Keys that name no command, each sent in one write as a terminal sends it:
// any of them ends the introduction's wait, and at the menu each is one
// refused key, never an Esc followed by a command letter.
struct UnlistedKey {
  std::string name;
  std::string bytes;
};

void PrintTo(const UnlistedKey& key, std::ostream* out) {
  *out << key.name;
}

class UnlistedKeyEndToEnd : public ::testing::TestWithParam<UnlistedKey> {};

TEST_P(UnlistedKeyEndToEnd, EndsAWaitAndIsOneRefusedKeyAtTheMenu) {
  PtySession session;
  session.Start();
  ASSERT_TRUE(session.WaitForText(22, "  Press any key to continue..."));
  session.SendKeys(GetParam().bytes);
  ASSERT_TRUE(session.WaitForText(21, "<Q>uit"));
  session.SendKeys(GetParam().bytes);
  ASSERT_TRUE(session.WaitForText(23, "Choose one of the available options."));
  EXPECT_EQ(session.Bells(), 1);
  ASSERT_TRUE(session.WaitForText(23, std::string(80, ' '), kPatienceWithPause));
  EXPECT_EQ(session.TextAt(9, 12, 16), "<G>et a Forecast");  // neither a forecast nor the end
  EXPECT_EQ(session.Bells(), 1);
  session.SendKeys("q");
  EXPECT_EQ(session.WaitForExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, UnlistedKeyEndToEnd,
    ::testing::Values(UnlistedKey{"ShiftTab", "\x1b[Z"}, UnlistedKey{"F13", "\x1b[25~"},
                      UnlistedKey{"F20", "\x1b[34~"}, UnlistedKey{"AnSs3Key", "\x1bOx"},
                      UnlistedKey{"CtrlAt", std::string(1, '\0')}, UnlistedKey{"AltQ", "\x1bq"},
                      UnlistedKey{"AltG", "\x1bG"},
                      UnlistedKey{"Alt1",
                                  "\x1b"
                                  "1"}),
    [](const ::testing::TestParamInfo<UnlistedKey>& info) { return info.param.name; });

TEST(TerminalEndToEnd, OutsideAUtf8LocaleTheScreenIsDrawnInAscii) {
  PtySession session;
  session.SetEnv("LANG", "C");
  session.SetEnv("LC_ALL", "C");
  session.Start();
  ASSERT_TRUE(session.WaitForText(22, "  Press any key to continue..."));
  EXPECT_EQ(session.RowText(1), "+" + std::string(78, '=') + "+");
  EXPECT_EQ(session.RowText(2), "|" + std::string(78, ' ') + "|");
}

}  // namespace
}  // namespace nimbrel::e2e
