// The program's first screens, its menu and its normal end, as a user at a
// terminal sees them.
#include <gtest/gtest.h>

#include "e2e/support/pty_session.h"
#include "e2e/support/repeated.h"

namespace nimbrel::e2e {
namespace {

// The prompt in row 22 is waited for first, and only then are the frame, the title and the colours
// read. ASSERT ends the test if it never shows, as the checks below would then read an unfinished
// screen.
TEST(ShellEndToEnd, BannerAndIntroductionComeFirst) {
  PtySession session;
  session.Start();
  ASSERT_TRUE(session.WaitForText(22, "  Press any key to continue..."));
  // Two corners and 78 bars fill all 80 columns, so comparing the whole row also rules out stray
  // cells at either edge.
  EXPECT_EQ(session.RowText(1), "╔" + Repeated("═", 78) + "╗");
  EXPECT_EQ(session.RowText(2), "║" + std::string(78, ' ') + "║");
  EXPECT_EQ(session.TextAt(3, 16, 22), "Nimbrel - version 3.50");
  EXPECT_EQ(session.RowText(6), "╚" + Repeated("═", 78) + "╝");
  EXPECT_EQ(session.TextAt(10, 1, 76),
            "possibly be nearly as accurate as a meteorologist.  However, the forecasting");
  EXPECT_EQ(session.Foreground(1, 1), 1);   // blue frame
  EXPECT_EQ(session.Foreground(3, 16), 6);  // brown title
  EXPECT_EQ(session.Background(3, 16), 7);  // on white
  EXPECT_EQ(session.Background(24, 80), 7);
  EXPECT_FALSE(session.CursorVisible());
}

TEST(ShellEndToEnd, AnyKeyAfterTheIntroductionShowsTheMenu) {
  PtySession session;
  ASSERT_TRUE(session.StartAtMainMenu());
  EXPECT_EQ(session.TextAt(9, 12, 16), "<G>et a Forecast");
  EXPECT_EQ(session.TextAt(9, 43, 19), "<W>ind Chill Factor");
  // The left half of this row is empty: 42 blanks run up to the entry that starts in column 43.
  EXPECT_EQ(session.TextAt(15, 1, 42), std::string(42, ' '));
  EXPECT_EQ(session.TextAt(15, 43, 30), "<V>arious Weather Facts/Trivia");
  EXPECT_EQ(session.TextAt(21, 12, 6), "<Q>uit");
  EXPECT_EQ(session.Foreground(9, 12), 0);
  EXPECT_EQ(session.Background(9, 12), 7);
  EXPECT_EQ(session.RowText(8), std::string(80, ' '));  // nothing of the introduction is left
}

TEST(ShellEndToEnd, RefusedKeyIsAnsweredInRedThenTheMenuReturns) {
  PtySession session;
  ASSERT_TRUE(session.StartAtMainMenu());
  // Both counts are taken before the key is sent, so the checks measure only what the refused key
  // causes.
  const int bells = session.Bells();
  const std::size_t bytes_before = session.Output().size();
  session.SendKeys("x");
  ASSERT_TRUE(session.WaitForText(23, "Choose one of the available options."));
  // 20 blanks and 36 characters of notice make the 56 cells, which puts its first letter in column
  // 21, the cell whose colours are checked next.
  EXPECT_EQ(session.TextAt(23, 1, 56),
            std::string(20, ' ') + "Choose one of the available options.");
  EXPECT_EQ(session.Foreground(23, 21), 4);
  EXPECT_EQ(session.Background(23, 21), 7);
  EXPECT_EQ(session.Bells(), bells + 1);
  // Only the new line is sent, not the whole screen again.
  EXPECT_LT(session.Output().size() - bytes_before, 200u);

  // No key is sent here: the notice has to go by itself, hence the longer patience.
  ASSERT_TRUE(session.WaitForScreen([&] { return session.RowText(23) == std::string(80, ' '); },
                                    "the menu drawn afresh", kPatienceWithPause));
  EXPECT_EQ(session.TextAt(21, 12, 6), "<Q>uit");
}

TEST(ShellEndToEnd, QuitLeavesTheFarewellAndTheTerminalAsItWas) {
  PtySession session;
  // This goes into the terminal's model before the program starts, so the end of the test can tell
  // whether row 25 was touched.
  session.ShowBeforeStart("\x1b[25;1Huser@host:~$ nimbrel");
  ASSERT_TRUE(session.StartAtMainMenu());
  session.SendKeys("Q");
  // Waiting for the exit also reads the last output, so it has to come before the checks of the
  // screen.
  EXPECT_EQ(session.WaitForExit(), 0);

  EXPECT_EQ(session.RowText(1), std::string(80, ' '));
  EXPECT_EQ(session.TextAt(2, 1, 29), " Thank you for using Nimbrel!");
  EXPECT_EQ(session.Foreground(2, 2), 3);
  EXPECT_EQ(session.Background(2, 2), 0);
  EXPECT_EQ(session.Background(24, 80), 0);
  EXPECT_EQ(session.CursorRow(), 11);
  EXPECT_EQ(session.CursorColumn(), 1);
  EXPECT_TRUE(session.CursorVisible());
  EXPECT_EQ(session.SttyNow(), session.SttyBefore());
  // Row 25 keeps what the shell showed there, nothing scrolled, and the
  // shell's next words come out cyan on black.
  EXPECT_EQ(session.TextAt(25, 1, 20), "user@host:~$ nimbrel");
  EXPECT_EQ(session.ScrolledOffRows(), 0);
  EXPECT_FALSE(session.UsedAlternateScreen());
  // This sequence erases the whole display and would take the shell's row 25 with it.
  EXPECT_EQ(session.Output().find("\x1b[2J"), std::string::npos);
  EXPECT_EQ(session.ForegroundInForce(), 3);
  EXPECT_EQ(session.BackgroundInForce(), 0);
}

}  // namespace
}  // namespace nimbrel::e2e
