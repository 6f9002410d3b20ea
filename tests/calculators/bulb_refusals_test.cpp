// The two screens that take a psychrometer's readings, the relative
// humidity and the height to the clouds, refuse an air temperature out of
// their table and an impossible wet bulb each in its own words, rows and
// bell, and then start over with the next answers.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calculators/calculator_rig.h"
#include "calculators/calculators.h"
#include "support/screen_expect.h"

namespace nimbrel {
namespace {

using testing::Blanks;
using testing::Foregrounds;
using testing::Row;
using testing::RunCalculator;
using testing::TestRig;

const std::string kAirPrompt = Blanks(21) + "Enter air temp (deg F.) ";
const std::string kHumidity = Blanks(21) + "Relative humidity = 55 percent";
const std::string kHeight = Blanks(19) + "The cloud base is 2273 feet above the ground.";

const Screen& Humidity(TestRig& rig, std::string_view keys) {
  static const CalculatorState state = [] {
    CalculatorState loaded;
    LoadHumidityTable(loaded);
    return loaded;
  }();
  return RunCalculator(rig, keys, [&](Services& s) { RelativeHumidity(s, state); });
}

const Screen& Clouds(TestRig& rig, std::string_view keys) {
  return RunCalculator(rig, keys, CloudBase);
}

using Rows = std::vector<std::pair<int, std::string>>;

TEST(BulbRefusals, EachScreenRefusesInItsWordsAndStartsOver) {
  const struct {
    const Screen& (*screen)(TestRig&, std::string_view);
    std::string refused_answers;  // before the answers taken: 70, then 60
    Rows refused;                 // rows of the screen at the refusal's pause
    int bells;
    Rows after;  // rows of the screen drawn afresh with the answers taken
    std::optional<int> cursor_row = std::nullopt;  // at the pause
    bool blue_words = false;  // the cloud screen's words in blue from column 23
  } cases[] = {
      {Clouds,
       "32\r",
       {{12, ""},
        {13, ""},
        {14, Blanks(16) + "The temperature must lie between 33 and 120 degrees !!!"}},
       1,
       {{7, Blanks(29) + "Height to the Clouds"}, {16, kHeight}}},
      {Clouds,
       "121\r",
       {{12, ""},
        {13, ""},
        {14, Blanks(16) + "The temperature must lie between 33 and 120 degrees !!!"}},
       1,
       {{7, Blanks(29) + "Height to the Clouds"}, {16, kHeight}}},
      {Clouds,
       "50\r51\r",
       {{14, ""}, {15, Blanks(22) + "That simply can't be, recheck your data."}},
       1,
       {{16, kHeight}},
       std::nullopt,
       true},
      {Clouds,
       "50\r30\r",
       {{14, ""}, {15, Blanks(14) + "The temperature must be above freezing to be accurate"}},
       1,
       {{16, kHeight}},
       std::nullopt,
       true},
      {Humidity,
       "32\r",
       {{9, kAirPrompt + "32"},
        {10, Blanks(11) + "The temp. must lie between 33 and 120 Degrees F.!"},
        {11, ""}},
       0,
       {{9, kAirPrompt + "70"}, {13, kHumidity}}},
      {Humidity,
       "121\r",
       {{9, kAirPrompt + "121"},
        {10, Blanks(11) + "The temp. must lie between 33 and 120 Degrees F.!"},
        {11, ""}},
       0,
       {{9, kAirPrompt + "70"}, {13, kHumidity}}},
      {Humidity,
       "-5\r",
       {{9, kAirPrompt + "-5"},
        {10, Blanks(11) + "The temp. must lie between 33 and 120 Degrees F.!"},
        {11, ""}},
       0,
       {{9, kAirPrompt + "70"}, {13, kHumidity}}},
      {Humidity,
       "33\r34\r",
       {{12, ""}, {13, Blanks(20) + "Hey that's impossible, read them again."}, {14, ""}},
       1,
       {{13, kHumidity}},
       15},
      {Humidity,
       "70\r20\r",
       {{12, ""},
        {13, Blanks(11) + "The temperature must be above freezing to be accurate"},
        {14, ""}},
       1,
       {{13, kHumidity}},
       15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refused_answers);
    TestRig rig;
    const Screen& s = c.screen(rig, c.refused_answers + "70\r60\r ");
    ASSERT_EQ(rig.host.pauses().size(), 1u);
    const Screen& refused = rig.host.pauses()[0];
    for (const auto& [row, text] : c.refused) EXPECT_EQ(Row(refused, row), text) << row;
    if (c.cursor_row) {
      EXPECT_EQ(refused.row(), *c.cursor_row);
    }
    if (c.blue_words) {
      EXPECT_EQ(Foregrounds(refused, 15).substr(22, 10), std::string(10, '1'));
    }
    EXPECT_EQ(rig.host.bells(), c.bells);
    for (const auto& [row, text] : c.after) EXPECT_EQ(Row(s, row), text) << row;
  }
}

}  // namespace
}  // namespace nimbrel
