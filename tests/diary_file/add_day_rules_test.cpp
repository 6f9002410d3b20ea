#include "diary_file/add_day_rules.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>

namespace nimbrel {
namespace {

// A temperature answer takes part in the freezing and wet-bulb tests as the
// number it starts with; one that starts with none reads as 0, and one too
// large for a real still reads as a huge number.
constexpr float kHuge = std::numeric_limits<float>::infinity();

TEST(ReadingValue, NumberTheAnswerStartsWith) {
  struct Case {
    std::string_view answer;
    float value;
  };
  const Case cases[] = {
      {"", 0},         {"45", 45},        {"  45F", 45},     {"-5", -5},   {"+.5", 0.5f},
      {"31.9", 31.9f}, {"1e2", 100},      {"12.5.3", 12.5f}, {"warm", 0},  {"--5", 0},
      {".", 0},        {"inf", 0},        {"nan", 0},        {"0x20", 0},  {"- 5", 0},
      {"1e39", kHuge}, {"-1e39", -kHuge}, {"1e39F", kHuge},  {"1e-50", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadingValue(c.answer), c.value) << c.answer;
}

// Short decimals are read without std::from_chars; each must still be the
// float nearest it, as from_chars gives, to the last bit.
TEST(ReadingValue, ShortDecimalsAreTheNearestFloat) {
  for (const std::string_view form : {"%d", "%d.%d", "%d.%02d", "%d.%03d", "%d.%04d"}) {
    for (int whole : {0, 1, 9, 31, 32, 99, 999, 12345, 99999, 999999, 9999999}) {
      for (int part = 0; part < 10000; part += 7) {
        char text[32];
        std::snprintf(text, sizeof text, form.data(), whole, part);
        float nearest = 0;
        std::from_chars(text, text + std::strlen(text), nearest);
        ASSERT_EQ(ReadingValue(text), nearest) << text;
      }
    }
  }
  EXPECT_EQ(ReadingValue("-0.1"), -0.1f);
  EXPECT_EQ(ReadingValue("0.0000001"), 0.0000001f);
  EXPECT_EQ(ReadingValue("16777217"), 16777216.0f);
  EXPECT_EQ(ReadingValue("1.5."), 1.5f);
}

TEST(ReadingValue, FreezingIsBelow32AndWetMayEqualDry) {
  EXPECT_TRUE(IsBelowFreezing("31.99"));
  EXPECT_FALSE(IsBelowFreezing("32"));
  EXPECT_TRUE(IsBelowFreezing("-40"));
  EXPECT_FALSE(IsWetAboveDry("45", "45"));
  EXPECT_TRUE(IsWetAboveDry("45.1", "45"));
  EXPECT_FALSE(IsWetAboveDry("", "45"));
  EXPECT_TRUE(IsWetAboveDry("1", "cold"));
  EXPECT_FALSE(IsBelowFreezing("1e39"));
  EXPECT_TRUE(IsBelowFreezing("-1e39"));
  EXPECT_TRUE(IsWetAboveDry("1e39", "45"));
  EXPECT_FALSE(IsWetAboveDry("1e40", "1e39"));
}

// The forms a day is stored in, whoever stores it: the add screen now, the
// commands that add days later.
TEST(StoredDay, BelowFreezingBothBulbsAreMoot) {
  DiaryRecord cold;
  cold.dry_bulb = "31";
  cold.wet_bulb = "30";
  EXPECT_TRUE(ApplyFreezingRule(cold));
  EXPECT_EQ(cold.dry_bulb, "moot");
  EXPECT_EQ(cold.wet_bulb, "moot");
  DiaryRecord mild;
  mild.dry_bulb = "32";
  EXPECT_FALSE(ApplyFreezingRule(mild));
  EXPECT_EQ(mild.dry_bulb, "32");
}

TEST(StoredDay, PrecipitationSnowAndDefaults) {
  struct Case {
    std::string_view precip, snow;  // as answered
    bool snow_asked;                // the precipitation leaves it open
    std::string_view stored_precip, stored_snow;
  };
  const Case cases[] = {
      {"", "", false, "0.0", "---"},   {"0", "", false, "0.0", "---"},
      {"t", "y", true, " T", " Y"},    {"T", "", true, " T", " N"},
      {"0.5", "N", true, "0.5", " N"}, {"0.5", "maybe", true, "0.5", "maybe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.precip) + "/" + std::string(c.snow));
    DiaryRecord day;
    day.precip = c.precip;
    day.snow = c.snow;
    EXPECT_EQ(ApplyPrecipRule(day), c.snow_asked);
    if (c.snow_asked) ApplySnowRule(day);
    EXPECT_EQ(day.precip, c.stored_precip);
    EXPECT_EQ(day.snow, c.stored_snow);
  }
  DiaryRecord empty;
  ApplyDefaults(empty);
  EXPECT_EQ(empty.barometer, "-----");
  EXPECT_EQ(empty.high, "--");
  EXPECT_EQ(empty.low, "--");
  DiaryRecord high_only;
  high_only.high = "50";
  ApplyDefaults(high_only);
  EXPECT_EQ(high_only.low, "");
}

}  // namespace
}  // namespace nimbrel
