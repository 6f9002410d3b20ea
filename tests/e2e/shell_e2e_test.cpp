// The program's first screens, its menu and its normal end, as a user at a
// terminal sees them.
#include <gtest/gtest.h>

#include "e2e/support/pty_session.h"

namespace nimbrel::e2e {
namespace {

TEST(ShellEndToEnd, StartsWithTheBannerOverTheIntroduction) {
  PtySession session;
  session.Start();
  ASSERT_TRUE(session.WaitForText(22, "  Press any key to continue..."));
  EXPECT_EQ(
      session.RowText(1), "╔" + [] {
        std::string rule;
        for (int i = 0; i < 78; ++i) rule += "═";
        return rule;
      }() + "╗");
  EXPECT_EQ(session.TextAt(3, 16, 22), "Nimbrel - version 3.50");
}

}  // namespace
}  // namespace nimbrel::e2e
