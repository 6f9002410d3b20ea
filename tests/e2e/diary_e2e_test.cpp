// The weather diary as a user at a terminal meets it: a day added through
// the add screen, kept in "weather.dat", and found again by the listings.
#include <gtest/gtest.h>

#include "e2e/support/pty_session.h"

namespace nimbrel::e2e {
namespace {

// One session walks the diary menus in a circle: a day goes in through the add screen, is checked
// in the file, then looked up in the full listing and in the month listing before the program
// quits. Each step waits for a prompt at a known row before it sends keys, so the typing stays in
// step with the program. The later listings depend on the day added first.
TEST(DiaryEndToEnd, DayAddedThenListedInFullAndByMonth) {
  PtySession session;
  ASSERT_TRUE(session.StartAtMainMenu());
  session.SendKeys("a");
  ASSERT_TRUE(session.WaitForText(19, " Select a number"));
  // The width counts screen cells, not bytes: each of these line characters takes three bytes in
  // UTF-8.
  EXPECT_EQ(session.TextAt(12, 30, 22), "──────────────────────");
  session.SendKeys("1");
  ASSERT_TRUE(session.WaitForText(14, "Last date entered was --"));
  ASSERT_TRUE(AnswerWhenAsked(session, 16, "Month : ", "12"));
  ASSERT_TRUE(AnswerWhenAsked(session, 16, "Day :", "25"));
  ASSERT_TRUE(AnswerWhenAsked(session, 16, "Year, 19-", "93"));
  ASSERT_TRUE(AnswerWhenAsked(session, 18, "Today's High temp : ", "52"));
  ASSERT_TRUE(AnswerWhenAsked(session, 18, "Today's Low temp : ", "38"));
  ASSERT_TRUE(AnswerWhenAsked(session, 18, "Today's Barometer : ", "30.12"));
  ASSERT_TRUE(AnswerWhenAsked(session, 18, "Today's Dry Bulb temp : ", "45"));
  ASSERT_TRUE(AnswerWhenAsked(session, 18, "Today's Wet Bulb temp : ", "40"));
  ASSERT_TRUE(AnswerWhenAsked(session, 18, "Today's precip, inches : ", "T"));
  // This question follows a precipitation answer of T; the safety tests leave that answer empty,
  // are not asked, and get "0.0" and "---" stored.
  ASSERT_TRUE(AnswerWhenAsked(session, 18, "Was the precip snow, y/N : ", ""));
  ASSERT_TRUE(session.WaitForText(14, "Last date entered was 12-25-93"));
  // The stored order is not the order of asking: the barometer and bulb readings come before high
  // and low.
  EXPECT_EQ(session.ReadFile("weather.dat"),
            "\"12\",\"25\",\"93\",\"30.12\",\"45\",\"40\",\"52\",\"38\",\" T\",\" N\"\r\n");
  ASSERT_TRUE(AnswerWhenAsked(session, 16, "Month : ", "q"));

  ASSERT_TRUE(session.WaitForText(19, " Select a number"));
  session.SendKeys("4");
  ASSERT_TRUE(AnswerWhenAsked(session, 21, "Print a copy, y/N : ", "n"));
  // The prompt's row moves with the number of days: 11 for one, 12 for two.
  ASSERT_TRUE(session.WaitForText(11, " Press any key for menu..."));
  EXPECT_EQ(session.TextAt(7, 1, 60),
            " Date       High   Low   Baro     Dry   Wet   Precip   Snow?");
  EXPECT_EQ(session.TextAt(9, 1, 61),
            " 12-25-93    52    38    30.12    45    40      T       N    ");
  EXPECT_EQ(session.Foreground(11, 2), 0);
  session.SendKeys(" ");

  ASSERT_TRUE(session.WaitForText(19, " Select a number"));
  session.SendKeys("2");
  ASSERT_TRUE(AnswerWhenAsked(session, 14, "Month (1 - 12) : ", "12"));
  ASSERT_TRUE(AnswerWhenAsked(session, 15, "Print a copy, y/N : ", ""));
  ASSERT_TRUE(session.WaitForText(20, " Press any key for menu..."));
  EXPECT_EQ(session.TextAt(16, 1, 60),
            " Date       High   Low   Baro     Dry   Wet   Precip   Snow?");
  EXPECT_EQ(session.TextAt(18, 2, 8), "12-25-93");
  session.SendKeys(" ");
  // A key after the month listing leads back to the month question, not to the menu, so q is
  // needed to leave.
  ASSERT_TRUE(AnswerWhenAsked(session, 14, "Month (1 - 12) : ", "q"));

  ASSERT_TRUE(session.WaitForText(19, " Select a number"));
  session.SendKeys("5");
  ASSERT_TRUE(session.WaitForText(9, "<G>et a Forecast"));
  session.SendKeys("q");
  EXPECT_EQ(session.WaitForExit(), 0);
  EXPECT_EQ(session.Bells(), 0);
}

}  // namespace
}  // namespace nimbrel::e2e
