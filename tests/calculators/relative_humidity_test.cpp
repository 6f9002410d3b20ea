/*
 * Checks the relative humidity screen from typed air and wet-bulb temperatures. The calculator
 * reads its answer from a table held in a CalculatorState, so each test runs it through a rig that
 * loads the table first and hands it over with the services. One test compares the whole screen
 * and its colours, the other the result row for many pairs of readings.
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

const std::string kAirPrompt = Blanks(21) + "Enter air temp (deg F.) ";
// Stops at the equals sign, because the number brings its own sign position, a blank when it is
// positive.
const std::string kResultStart = Blanks(21) + "Relative humidity =";

// The calculator with the table loaded at start.
struct HumidityRig : testing::TestRig {
  HumidityRig() { LoadHumidityTable(state); }
  const Screen& Run(std::string_view keys) {
    // RunCalculator passes only the services, so the lambda adds the loaded table.
    return RunCalculator(*this, keys, [&](Services& s) { RelativeHumidity(s, state); });
  }
  CalculatorState state;
};

TEST(RelativeHumidity, DrawsPromptsAndRedResultLine) {
  HumidityRig rig;
  const Screen& s = rig.Run("70\r60\r ");
  EXPECT_TRUE(ScreenIs(s, kTitleFrameRows + R"(


                     Enter air temp (deg F.) 70

                     Enter wet bulb temp. (deg. F.) 60

                     Relative humidity = 55 percent








                   Press any key to return to menu...)",
                       kTitleFrameColours + R"(


bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr








bbbbbbbbbbbbbbbbbkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk)"));
}

TEST(RelativeHumidity, ReadsTheCurveOfTheAirTemperature) {
  struct Case {
    std::string_view air, wet;
    std::string_view shown;  // the number with its sign position
  };
  // The values are table readings, so equal bulbs give 100 at 33, 50 and 120 degrees but 99 at
  // 100. The last pair shows that fractions are accepted: 69.5 and 59.5 give the same 55 as 70 and
  // 60.
  const Case cases[] = {
      {"70", "60", " 55"},    {"33", "33", " 100"},    {"50", "50", " 100"}, {"100", "100", " 99"},
      {"50", "33", " 1"},     {"99", "69", " 20"},     {"72", "62", " 56"},  {"68", "60", " 62"},
      {"83", "70", " 52"},    {"47", "40", " 53"},     {"35", "33", " 82"},  {"40", "35", " 60"},
      {"95", "75", " 38"},    {"90", "60", " 13"},     {"119", "60", " 3"},  {"120", "33", " 17"},
      {"120", "120", " 100"}, {"69.5", "59.5", " 55"},
  };
  for (const Case& c : cases) {
    HumidityRig rig;
    const Screen& s = rig.Run(std::string(c.air) + "\r" + std::string(c.wet) + "\r ");
    EXPECT_EQ(Row(s, 13), kResultStart + std::string(c.shown) + " percent")
        << c.air << " " << c.wet;
  }
}

}  // namespace
}  // namespace nimbrel
