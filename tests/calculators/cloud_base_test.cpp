/*
 * Checks the cloud base screen by typing an air and a wet-bulb temperature ahead and reading the
 * screen the calculator leaves. One test compares the whole screen, text and colours, for a single
 * pair of readings. The other runs a table of pairs and looks only at the height in row 16 and the
 * kind of cloud in row 18.
 */
#include <gtest/gtest.h>

#include "calculators/calculator_rig.h"
#include "calculators/calculators.h"
#include "support/screen_expect.h"

namespace nimbrel {
namespace {

using testing::Blanks;
using testing::Foregrounds;
using testing::kTitleFrameColours;
using testing::kTitleFrameRows;
using testing::Row;
using testing::RunCalculator;
using testing::ScreenIs;
using testing::TestRig;

const std::string kFog = Blanks(19) + "You are in fog, have fun driving to work!";
const std::string kLow = Blanks(19) + "These are known as Stratus, (or low) clouds.";
const std::string kMiddle = Blanks(19) + "These are known as Alto, (or middle) clouds.";

std::string HeightLine(std::string_view feet) {
  return Blanks(19) + "The cloud base is " + std::string(feet) + " feet above the ground.";
}

TEST(CloudBase, DrawsBlackHeadingBluePromptsAndResult) {
  TestRig rig;
  const Screen& s = RunCalculator(rig, "70\r60\r ", CloudBase);
  EXPECT_TRUE(ScreenIs(s, kTitleFrameRows + R"(
                             Height to the Clouds



                        Enter the air temp. (deg F) 70

                        Enter the wet-bulb temp. (deg F) 60


                   The cloud base is 2273 feet above the ground.

                   These are known as Stratus, (or low) clouds.



                   Press any key to return to menu...)",
                       kTitleFrameColours + R"(
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk



bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb


bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb



bbbbbbbbbbbbbbbbbkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk)"));
}

TEST(CloudBase, HeightAndKindOfCloudFromTheSpread) {
  struct Case {
    std::string_view air, wet, feet;
    // Refers to one of the constants above, which outlive the table.
    const std::string& kind;
  };
  // The height is the spread in degrees divided by 4.4, times 1000, to the nearest foot: 70 and 60
  // give 10 / 4.4 x 1000 = 2272.7, shown as 2273. No spread means fog, also at 33 and 120, the
  // ends of the accepted range. The pairs 61/33 and 62/33 stand on either side of the step from
  // low to middle clouds.
  const Case cases[] = {
      {"70", "70", "0", kFog},    {"33", "33", "0", kFog},       {"120", "120", "0", kFog},
      {"70", "69", "227", kLow},  {"70", "59", "2500", kLow},    {"70", "60", "2273", kLow},
      {"61", "33", "6364", kLow}, {"62", "33", "6591", kMiddle}, {"120", "33", "19773", kMiddle},
  };
  for (const Case& c : cases) {
    TestRig rig;
    const Screen& s =
        RunCalculator(rig, std::string(c.air) + "\r" + std::string(c.wet) + "\r ", CloudBase);
    EXPECT_EQ(Row(s, 16), HeightLine(c.feet)) << c.air << " " << c.wet;
    EXPECT_EQ(Row(s, 18), c.kind) << c.air << " " << c.wet;
  }
}

}  // namespace
}  // namespace nimbrel
