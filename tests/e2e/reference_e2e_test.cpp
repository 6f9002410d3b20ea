// The record-temperature table as a user at a terminal meets it: the list
// scrolls by in three parts inside the text area, the bottom row keeps what
// the terminal showed before, and the last key leads back to the menu.
#include <gtest/gtest.h>

#include "e2e/support/pty_session.h"

namespace nimbrel::e2e {
namespace {

TEST(ReferenceEndToEnd, RecordTemperaturesScrollByInThreePartsAndBackToTheMenu) {
  PtySession session;
  session.ShowBeforeStart("\x1b[25;1Hshell prompt on the last row");
  session.Start();
  ASSERT_TRUE(session.WaitForText(22, "Press any key to continue"));
  session.SendKeys(" ");
  ASSERT_TRUE(session.WaitForText(13, "<T>emps - Hi & Low"));
  session.SendKeys("t");

  ASSERT_TRUE(session.WaitForText(23, "  more..."));
  EXPECT_EQ(session.TextAt(2, 24, 28), "Record Temperatures By State");
  EXPECT_EQ(session.TextAt(6, 1, 79),
            "║  Alabama          110      09-05-1925              -19      01-31-1966      ║");
  EXPECT_EQ(session.TextAt(21, 4, 4), "Iowa");
  EXPECT_EQ(session.Foreground(6, 4), 1);
  EXPECT_EQ(session.Background(6, 4), 7);
  EXPECT_EQ(session.Foreground(23, 3), 0);

  session.SendKeys(key::kDown);
  ASSERT_TRUE(session.WaitForText(21, "North Dakota"));
  EXPECT_EQ(session.TextAt(3, 4, 6), "Kansas");
  EXPECT_EQ(session.TextAt(23, 1, 9), "  more...");

  session.SendKeys("x");
  ASSERT_TRUE(session.WaitForText(23, "  Press any key for menu..."));
  EXPECT_EQ(session.TextAt(1, 1, 9), "  more...");
  EXPECT_EQ(session.TextAt(19, 4, 7), "Wyoming");
  EXPECT_EQ(session.TextAt(21, 1, 1), "╚");
  EXPECT_EQ(session.TextAt(25, 1, 28), "shell prompt on the last row");
  EXPECT_EQ(session.ScrolledOffRows(), 0);

  session.SendKeys(key::kEnter);
  ASSERT_TRUE(session.WaitForText(9, "<G>et a Forecast"));
  session.SendKeys("q");
  EXPECT_EQ(session.WaitForExit(), 0);
}

}  // namespace
}  // namespace nimbrel::e2e
