/*
 * Checks the snow level calculator, which asks for the average temperature, whether the level is
 * above the clouds and the user's elevation, then shows the level above the sea and above the
 * user. The tests type the answers ahead and compare prompts, results and the refusal of a low
 * average. Levels too large for a real make the calculator draw the error screen and throw
 * ReturnToMainMenu.
 */
#include <gtest/gtest.h>

#include "calculators/calculator_rig.h"
#include "calculators/calculators.h"
#include "support/screen_expect.h"

namespace nimbrel {
namespace {

using testing::kTitleFrameColours;
using testing::kTitleFrameRows;
using testing::Row;
using testing::RunCalculator;
using testing::ScreenIs;
using testing::TestRig;

// As rows show them: the trailing blank of the prompt is trimmed.
const std::string kAveragePrompt = "  Enter today's AVERAGE temperature :";

// Each answer carries its own return, and the caller adds the key that leaves the result screen.
// An empty answer is a bare return, which at the clouds question means no.
std::string Answers(std::string_view average, std::string_view clouds, std::string_view elevation) {
  return std::string(average) + "\r" + std::string(clouds) + "\r" + std::string(elevation) + "\r";
}

TEST(SnowLevel, AsksAfterTheExplanationThenShowsLightBlueResults) {
  TestRig rig;
  const Screen& s = RunCalculator(rig, Answers("50", "", "1500") + " ", SnowLevel);
  EXPECT_TRUE(ScreenIs(rig.host.waits().at(0), kTitleFrameRows + R"(

   This will get you an approximation of what elevation the snow level
begins.  There are many localized factors which effect the accuracy of such
a calculation.  This calculation is intended so you can determine at what
elevation (in feet) the snow begins on the mountains surrounding you.


  Enter today's AVERAGE temperature :)"));
  // There is one wait for each key. The answers 50, a bare return and 1500 take 3 + 1 + 5 keys, so
  // wait 8 is the one for the last return, with every answer still on the screen.
  EXPECT_TRUE(ScreenIs(rig.host.waits().at(8), kTitleFrameRows + R"(

   This will get you an approximation of what elevation the snow level
begins.  There are many localized factors which effect the accuracy of such
a calculation.  This calculation is intended so you can determine at what
elevation (in feet) the snow begins on the mountains surrounding you.


  Enter today's AVERAGE temperature : 50

  Is the snow level above the clouds <y/N> :

  What is your current elevation in feet : 1500)"));
  // The results stand on a fresh banner screen.
  EXPECT_TRUE(ScreenIs(s, kTitleFrameRows + R"(

  The snow level above sea-level is 4780 feet.

  The snow level above your elevation is 3280 feet.


  Press any key to return to menu...)",
                       kTitleFrameColours + R"(

BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB

BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB


kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk)"));
  EXPECT_EQ(s.row(), 14);
}

TEST(SnowLevel, LevelFromTheAverageTemperatureAndTheClouds) {
  struct Case {
    std::string_view average, clouds, elevation;
    std::string_view above_sea, above_user;  // the numbers with their sign positions
  };
  // The level above the user is about 182.25 feet for each degree over 32, or about 264.1 above
  // the clouds. The elevation is then added for the level above the sea: 40 degrees at 2000 feet
  // gives 8 x 182.25 = 1458, then 3458. Only a lone y, in either case and with or without blanks
  // around it, counts as yes; the word yes counts as no.
  const Case cases[] = {
      {"50", "", "1500", " 4780", " 3280"},     {"50", "Y", "0", " 4754", " 4754"},
      {"50", "y", "0", " 4754", " 4754"},       {"50", "yes", "0", " 3280", " 3280"},
      {"50", "n", "0", " 3280", " 3280"},       {"50", "  y  ", "0", " 4754", " 4754"},
      {"40", "", "2000", " 3458", " 1458"},     {"40", "y", "2000", " 4113", " 2113"},
      {"45", "", "1234.5", " 3603.5", " 2369"}, {"60", "", "-200", " 4903", " 5103"},
      {"35.5", "", "0", " 638", " 638"},        {"32.01", "", "0", " 2", " 2"},
  };
  for (const Case& c : cases) {
    TestRig rig;
    const Screen& s =
        RunCalculator(rig, Answers(c.average, c.clouds, c.elevation) + " ", SnowLevel);
    EXPECT_EQ(Row(s, 8),
              "  The snow level above sea-level is" + std::string(c.above_sea) + " feet.")
        << c.average << " " << c.clouds << " " << c.elevation;
    EXPECT_EQ(Row(s, 10),
              "  The snow level above your elevation is" + std::string(c.above_user) + " feet.")
        << c.average << " " << c.clouds << " " << c.elevation;
  }
}

TEST(SnowLevel, AverageAtOrBelowFreezingStartsOverWithoutABeep) {
  // An average of exactly 32 is refused too. A full set of answers follows the refused one, since
  // the calculator starts again from its first question.
  for (std::string_view average : {"32", "31.9", "-10"}) {
    TestRig rig;
    const std::string keys = std::string(average) + "\r" + Answers("50", "", "1500") + " ";
    const Screen& s = RunCalculator(rig, keys, SnowLevel);
    ASSERT_EQ(rig.host.pauses().size(), 1u) << average;
    const Screen& refused = rig.host.pauses()[0];
    EXPECT_EQ(Row(refused, 14), kAveragePrompt + " " + std::string(average));
    EXPECT_EQ(Row(refused, 15), "  The average temp must be above 32");
    EXPECT_EQ(Row(refused, 16), "");
    EXPECT_EQ(rig.host.bells(), 0) << average;
    EXPECT_EQ(Row(s, 10), "  The snow level above your elevation is 3280 feet.");
  }
}

// A level beyond the largest real is an overflow: the error screen, in the
// banner's blue on white, and the way back to the main menu.
TEST(SnowLevel, LevelBeyondTheLargestRealShowsTheOverflowScreen) {
  struct Case {
    std::string_view average, clouds, elevation;
    std::string_view location_line;
  };
  // The largest real is about 3.4E+38. In the first two cases the degrees times the feet per
  // degree already pass it, 1E+38 x 182 being 1.8E+40. In the third that product is 1.8E+37 and
  // fits, and only adding the elevation goes over, hence the other line number.
  const Case cases[] = {
      {"1e38", "", "0", "  and it's in line number 3050"},
      {"3.4e38", "y", "0", "  and it's in line number 3050"},
      {"1e35", "", "3.4e38", "  and it's in line number 3051"},
  };
  for (const Case& c : cases) {
    TestRig rig;
    EXPECT_THROW(RunCalculator(rig, Answers(c.average, c.clouds, c.elevation) + " ", SnowLevel),
                 ReturnToMainMenu)
        << c.average;
    const Screen& s = rig.screen();
    EXPECT_EQ(Row(s, 2), "  ********  ERROR # 6   ********") << c.average;
    EXPECT_EQ(Row(s, 4), c.location_line) << c.average;
    EXPECT_EQ(s.at(2, 3).fg, 1) << c.average;
    EXPECT_EQ(s.at(2, 3).bg, 7) << c.average;
  }
}

// The largest levels that still fit print in exponent form.
TEST(SnowLevel, HugeLevelsThatFitPrintInExponentForm) {
  TestRig rig;
  // An average of 1E+36 gives 1.82249E+38 feet above the user, and adding the elevation of
  // -3.4E+38 gives -1.57751E+38 above the sea.
  const Screen& s = RunCalculator(rig, Answers("1e36", "", "-3.4e38") + " ", SnowLevel);
  EXPECT_EQ(Row(s, 8), "  The snow level above sea-level is-1.57751E+38 feet.");
  EXPECT_EQ(Row(s, 10), "  The snow level above your elevation is 1.82249E+38 feet.");
}

}  // namespace
}  // namespace nimbrel
