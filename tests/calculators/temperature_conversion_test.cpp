/*
 * Checks the temperature conversions in both directions by typing one number ahead and reading the
 * result in row 11. Each direction has a test of its whole screen and a table of values that fixes
 * the rounding and the ends of the whole-number range. Celsius to Fahrenheit can leave that range,
 * so a further test expects the error screen and ReturnToMainMenu.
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

struct Case {
  std::string_view typed;
  std::string_view shown;  // row 11 after its 22 leading blanks
};

TEST(CelsiusToFahrenheit, DrawsPromptAndRedResultLine) {
  TestRig rig;
  const Screen& s = RunCalculator(rig, "20\r ", CelsiusToFahrenheit);
  EXPECT_TRUE(ScreenIs(s, kTitleFrameRows + R"(


                       Enter degrees Celsius: 20

                       20 °C equals 68 °F










                   Press any key to return to menu...)",
                       kTitleFrameColours + R"(


bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr










bbbbbbbbbbbbbbbbbkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk)"));
}

TEST(CelsiusToFahrenheit, RoundsDownToWholeDegrees) {
  // The typed number becomes whole before it is converted: 2.5 counts as 2, and 2 x 1.8 + 32 =
  // 35.6 shows 35, where 2.5 itself would give 36. Results round down, not towards zero, so -18
  // gives -0.4 and shows -1. The furthest whole degrees whose results still fit are 18186 and
  // -18222.
  const Case cases[] = {
      {"20", " 20 °C equals 68 °F"},
      {"37", " 37 °C equals 98 °F"},
      {"100", " 100 °C equals 212 °F"},
      {"-40", "-40 °C equals-40 °F"},
      {"-1", "-1 °C equals 30 °F"},
      {"-18", "-18 °C equals-1 °F"},
      {"3641", " 3641 °C equals 6585 °F"},
      {"18186", " 18186 °C equals 32766 °F"},
      {"-18222", "-18222 °C equals-32768 °F"},
      {"2.5", " 2 °C equals 35 °F"},
  };
  for (const Case& c : cases) {
    TestRig rig;
    const Screen& s = RunCalculator(rig, std::string(c.typed) + "\r ", CelsiusToFahrenheit);
    EXPECT_EQ(Row(s, 11), Blanks(22) + std::string(c.shown)) << c.typed;
  }
}

TEST(FahrenheitToCelsius, DrawsPromptAndRedResultLine) {
  TestRig rig;
  const Screen& s = RunCalculator(rig, "68\r ", FahrenheitToCelsius);
  EXPECT_TRUE(ScreenIs(s, kTitleFrameRows + R"(


                       Enter degrees F: 68

                       68 °F EQUALS 20 °C










                   Press any key to return to menu...)",
                       kTitleFrameColours + R"(


bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr










bbbbbbbbbbbbbbbbbkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk)"));
}

TEST(FahrenheitToCelsius, RoundsDownToWholeDegrees) {
  // Rounding down shows on both sides of freezing: 33 gives 0.56 and shows 0, while 31 gives -0.56
  // and shows -1. Both ends of the 16-bit range can be typed, as their results lie well inside it.
  const Case cases[] = {
      {"68", " 68 °F EQUALS 20 °C"},          {"212", " 212 °F EQUALS 100 °C"},
      {"32", " 32 °F EQUALS 0 °C"},           {"33", " 33 °F EQUALS 0 °C"},
      {"31", " 31 °F EQUALS-1 °C"},           {"0", " 0 °F EQUALS-18 °C"},
      {"23", " 23 °F EQUALS-5 °C"},           {"-40", "-40 °F EQUALS-40 °C"},
      {"98", " 98 °F EQUALS 36 °C"},          {"-32768", "-32768 °F EQUALS-18223 °C"},
      {"32767", " 32767 °F EQUALS 18186 °C"},
  };
  for (const Case& c : cases) {
    TestRig rig;
    const Screen& s = RunCalculator(rig, std::string(c.typed) + "\r ", FahrenheitToCelsius);
    EXPECT_EQ(Row(s, 11), Blanks(22) + std::string(c.shown)) << c.typed;
  }
}

TEST(CelsiusToFahrenheit, ResultTooLargeForAWholeNumberShowsTheOverflowScreen) {
  // Each is one degree beyond the last that fits: -18223 x 1.8 + 32 is -32769.4, below -32768.
  for (std::string_view typed : {"18187", "-18223"}) {
    TestRig rig;
    EXPECT_THROW(RunCalculator(rig, std::string(typed) + "\r ", CelsiusToFahrenheit),
                 ReturnToMainMenu);
    const Screen& s = rig.screen();
    EXPECT_EQ(Row(s, 2), "  ********  ERROR # 6   ********") << typed;
    EXPECT_EQ(Row(s, 4), "  and it's in line number 3020") << typed;
    EXPECT_EQ(s.at(2, 3).fg, 1) << typed;
  }
}

}  // namespace
}  // namespace nimbrel
