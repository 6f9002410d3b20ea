#include <gtest/gtest.h>

#include "calculators/calculator_rig.h"
#include "calculators/calculators.h"

namespace nimbrel {
namespace {

using testing::Blanks;
using testing::Foregrounds;
using testing::Row;
using testing::RunCalculator;
using testing::TestRig;

const std::string kAirPrompt = Blanks(24) + "Enter the air temp. (deg F) ";
const std::string kWetPrompt = Blanks(24) + "Enter the wet-bulb temp. (deg F) ";
const std::string kFog = Blanks(19) + "You are in fog, have fun driving to work!";
const std::string kLow = Blanks(19) + "These are known as Stratus, (or low) clouds.";
const std::string kMiddle = Blanks(19) + "These are known as Alto, (or middle) clouds.";

std::string HeightLine(std::string_view feet) {
  return Blanks(19) + "The cloud base is " + std::string(feet) + " feet above the ground.";
}

TEST(CloudBase, DrawsBlackHeadingBluePromptsAndResult) {
  TestRig rig;
  const Screen& s = RunCalculator(rig, "70\r60\r ", CloudBase);
  EXPECT_EQ(Row(s, 7), Blanks(29) + "Height to the Clouds");
  for (int row : {8, 9, 10, 12, 14, 15, 17}) EXPECT_EQ(Row(s, row), "") << row;
  EXPECT_EQ(Row(s, 11), kAirPrompt + "70");
  EXPECT_EQ(Row(s, 13), kWetPrompt + "60");
  EXPECT_EQ(Row(s, 16), HeightLine("2273"));
  EXPECT_EQ(Row(s, 18), kLow);
  EXPECT_EQ(Row(s, 22), Blanks(19) + "Press any key to return to menu...");
  EXPECT_EQ(Foregrounds(s, 7).substr(29, 20), std::string(20, '0'));
  EXPECT_EQ(Foregrounds(s, 11).substr(24, 10), std::string(10, '1'));
  EXPECT_EQ(Foregrounds(s, 16).substr(19, 40), std::string(40, '1'));
  EXPECT_EQ(Foregrounds(s, 18).substr(19, 40), std::string(40, '1'));
}

TEST(CloudBase, HeightAndKindOfCloudFromTheSpread) {
  struct Case {
    std::string_view air, wet, feet;
    const std::string& kind;
  };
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

TEST(CloudBase, AirTemperatureOutOfRangeBeepsAndStartsOverBeforeTheWetBulb) {
  for (std::string_view air : {"32", "121"}) {
    TestRig rig;
    const Screen& s = RunCalculator(rig, std::string(air) + "\r70\r60\r ", CloudBase);
    ASSERT_EQ(rig.host.pauses().size(), 1u) << air;
    const Screen& refused = rig.host.pauses()[0];
    EXPECT_EQ(Row(refused, 12), "");
    EXPECT_EQ(Row(refused, 13), "");
    EXPECT_EQ(Row(refused, 14),
              Blanks(16) + "The temperature must lie between 33 and 120 degrees !!!");
    EXPECT_EQ(rig.host.bells(), 1) << air;
    EXPECT_EQ(Row(s, 7), Blanks(29) + "Height to the Clouds");
    EXPECT_EQ(Row(s, 16), HeightLine("2273"));
  }
}

TEST(CloudBase, ImpossibleWetBulbBeepsAndStartsOver) {
  struct Case {
    std::string_view air, wet;
    std::string message;
  };
  const Case cases[] = {
      {"50", "51", Blanks(22) + "That simply can't be, recheck your data."},
      {"50", "30", Blanks(14) + "The temperature must be above freezing to be accurate"},
  };
  for (const Case& c : cases) {
    TestRig rig;
    const Screen& s = RunCalculator(
        rig, std::string(c.air) + "\r" + std::string(c.wet) + "\r70\r60\r ", CloudBase);
    ASSERT_EQ(rig.host.pauses().size(), 1u) << c.wet;
    const Screen& refused = rig.host.pauses()[0];
    EXPECT_EQ(Row(refused, 14), "");
    EXPECT_EQ(Row(refused, 15), c.message);
    EXPECT_EQ(Foregrounds(refused, 15).substr(22, 10), std::string(10, '1'));
    EXPECT_EQ(rig.host.bells(), 1) << c.wet;
    EXPECT_EQ(Row(s, 16), HeightLine("2273"));
  }
}

}  // namespace
}  // namespace nimbrel
