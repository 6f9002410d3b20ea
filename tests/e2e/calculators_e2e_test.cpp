// A calculator as a user at a terminal meets it: typed answers echoed, a
// refused one redone, the red result, and the way back to the menu.
#include <gtest/gtest.h>

#include "e2e/support/pty_session.h"

namespace nimbrel::e2e {
namespace {

TEST(CalculatorsEndToEnd, WindChillFromTheMenuAndBack) {
  PtySession session;
  session.Start();
  ASSERT_TRUE(session.WaitForText(22, "Press any key to continue"));
  session.SendKeys(" ");
  ASSERT_TRUE(session.WaitForText(9, "<W>ind Chill Factor"));
  session.SendKeys("w");
  ASSERT_TRUE(session.WaitForText(8, "Enter the temp. in degrees F.: "));
  EXPECT_TRUE(session.CursorVisible());
  session.SendKeys("3O");  // a typing slip, mended before Enter
  session.SendKeys(key::kBackspace);
  session.SendKeys("0");
  session.SendKeys(key::kEnter);
  ASSERT_TRUE(session.WaitForText(10, "Enter wind velocity in MPH: "));
  session.SendKeys("5\r");
  ASSERT_TRUE(session.WaitForText(12, "The wind chill factor is 26 °F"));
  EXPECT_EQ(session.Foreground(12, 20), 4);
  EXPECT_EQ(session.Background(12, 20), 7);
  ASSERT_TRUE(session.WaitForText(22, "  Press any key to return to menu..."));
  EXPECT_FALSE(session.CursorVisible());
  session.SendKeys(key::kF1);
  ASSERT_TRUE(session.WaitForText(9, "<G>et a Forecast"));
  session.SendKeys("q");
  EXPECT_EQ(session.WaitForExit(), 0);
  EXPECT_EQ(session.SttyNow(), session.SttyBefore());
}

}  // namespace
}  // namespace nimbrel::e2e
