/*
 * Checks the wind chill calculator by typing a temperature and a wind speed ahead and reading the
 * screen it leaves. The result stands in row 12 and the red warning, when there is one, in row 14.
 * Further tests cover an answer that is not a number, which moves those rows, and a speed for
 * which the calculator draws the error screen and throws ReturnToMainMenu.
 */
#include <gtest/gtest.h>

#include "calculators/calculator_rig.h"
#include "calculators/calculators.h"
#include "support/screen_expect.h"

namespace nimbrel {
namespace {

using testing::Blanks;
using testing::kTitleFrameColours;
using testing::kTitleFrameRows;
using testing::Row;
using testing::RunCalculator;
using testing::ScreenIs;
using testing::TestRig;

const std::string kResultStart = Blanks(19) + "The wind chill factor is";
const std::string kWarning =
    Blanks(11) + "The result is meaningless for temps. above 91.4 degrees.";

TEST(WindChill, DrawsPromptsResultAndTheWayBack) {
  TestRig rig;
  const Screen& s = RunCalculator(rig, "20\r20\r ", WindChill);
  EXPECT_TRUE(ScreenIs(s, kTitleFrameRows + R"(

                   Enter the temp. in degrees F.: 20

                   Enter wind velocity in MPH: 20

                   The wind chill factor is-11 °F









                   Press any key to return to menu...)",
                       kTitleFrameColours + R"(

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr









bbbbbbbbbbbbbbbbbkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk)"));
}

TEST(WindChill, ResultsForTypedTemperaturesAndSpeeds) {
  struct Case {
    std::string_view temperature, speed;
    std::string_view shown;  // the number with its sign position
    bool warned;
  };
  // At 32 degrees the speeds 0, 1, 2 and -40 give the same 35 as 3 mph, so lower speeds count as
  // 3. The warning starts between 91 and 92 degrees and comes in addition to the result, not in
  // its place.
  const Case cases[] = {
      {"30", "5", " 26", false},     {"20", "20", "-11", false},   {"32", "0", " 35", false},
      {"32", "1", " 35", false},     {"32", "2", " 35", false},    {"32", "3", " 35", false},
      {"32", "-40", " 35", false},   {"91", "40", " 90", false},   {"92", "40", " 92", true},
      {"100", "10", " 102", true},   {"0", "10", "-22", false},    {"-10", "30", "-64", false},
      {"40", "15", " 22", false},    {"50", "50", " 24", false},   {"-20", "25", "-75", false},
      {"0", "2121", " 2712", false}, {"20.5", "20", "-11", false}, {"21.5", "20", "-8", false},
  };
  for (const Case& c : cases) {
    TestRig rig;
    const std::string keys = std::string(c.temperature) + "\r" + std::string(c.speed) + "\r ";
    const Screen& s = RunCalculator(rig, keys, WindChill);
    EXPECT_EQ(Row(s, 12), kResultStart + std::string(c.shown) + " °F")
        << c.temperature << " " << c.speed;
    // Comparing with an empty row also catches a warning shown without cause.
    EXPECT_EQ(Row(s, 14), c.warned ? kWarning : "") << c.temperature << " " << c.speed;
  }
}

TEST(WindChill, WarningLineIsRed) {
  TestRig rig;
  const Screen& s = RunCalculator(rig, "100\r10\r ", WindChill);
  // Column 12 holds the first letter of the warning, after its 11 blanks.
  EXPECT_EQ(s.at(14, 12).fg, 4);
}

TEST(WindChill, RefusedAnswerMovesTheRowsBelowDownByTwo) {
  TestRig rig;
  const Screen& s = RunCalculator(rig, "cold\r30\r5\r ", WindChill);
  // The first prompt stands in row 8. The refusal takes row 9 and the repeated prompt row 10, so
  // the result moves from row 12 to row 14.
  EXPECT_EQ(Row(s, 9), "Redo from start");
  EXPECT_EQ(Row(s, 10), Blanks(19) + "Enter the temp. in degrees F.: 30");
  EXPECT_EQ(Row(s, 12), Blanks(19) + "Enter wind velocity in MPH: 5");
  EXPECT_EQ(Row(s, 14), kResultStart + " 26 °F");
}

TEST(WindChill, IndexTooLargeForAWholeNumberShowsTheOverflowScreen) {
  TestRig rig;
  EXPECT_THROW(RunCalculator(rig, "0\r5000\r ", WindChill), ReturnToMainMenu);
  // The exception leaves RunCalculator before it can return a screen, so the screen is read from
  // the rig.
  const Screen& s = rig.screen();
  EXPECT_EQ(Row(s, 2), "  ********  ERROR # 6   ********");
  EXPECT_EQ(Row(s, 4), "  and it's in line number 3010");
  // Raised before the red result line, so drawn in the banner's blue on white.
  EXPECT_EQ(s.at(2, 3).fg, 1);
  EXPECT_EQ(s.at(2, 3).bg, 7);
}

}  // namespace
}  // namespace nimbrel
