/*
 * Checks the forecast rules as plain data, without running the dialogue or the report: readings go
 * in and lines for screen and paper come out. Readings are turned into millibars, millibars into
 * one of four pressure bands, and the rules for that band are matched against trend, temperature,
 * wind and sky. One table holds the text of each rule at 45 degrees and another lists which rules
 * hold for given readings, and the two main tests join them to get the expected output. The
 * remaining tests cover limits, rounding, number format and the phrase table.
 */
#include "forecast/forecast_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "forecast/forecast.h"
#include "forecast/pressure.h"
#include "support/test_rig.h"

namespace nimbrel {
namespace {

// Each call loads a fresh state, so no test can depend on what another left behind.
ForecastState LoadedState() {
  ForecastState state;
  LoadForecastData(state);
  return state;
}

using enum Trend;

// A short form of ForecastReadings with plain ints and no print choice, so that a table row can be
// written as one brace list in this field order.
struct Readings {
  float barometer;
  Trend trend;
  int temperature;
  int wind;
  int sky;
};

// The narrowing to 16 bits happens only here. The tests use temperatures from -32768 to 32767,
// which are the limits of that type.
ForecastReadings Make(const Readings& r, PrintChoice print_choice) {
  ForecastReadings readings;
  readings.barometer = r.barometer;
  readings.trend = r.trend;
  readings.temperature = static_cast<std::int16_t>(r.temperature);
  readings.wind_direction = static_cast<std::int16_t>(r.wind);
  readings.sky_condition = static_cast<std::int16_t>(r.sky);
  readings.print_choice = print_choice;
  return readings;
}

// Items are joined with nothing between them, so the blanks in the result are those that the rules
// and the number format supply themselves. A gap that is absent or doubled therefore shows up in
// the comparison.
std::vector<std::string> Joined(const std::vector<ForecastLine>& lines) {
  std::vector<std::string> joined;
  for (const ForecastLine& line : lines) {
    std::string text;
    for (const std::string& item : line) text += item;
    joined.push_back(text);
  }
  return joined;
}

// Follows the path from inches to lines: the reading is first rounded to whole millibars and the
// rules get both values. The loaded state is a temporary that ends with the return, so the lines
// must hold their own text.
ForecastLines Forecast(const Readings& r, PrintChoice print_choice = PrintChoice::kScreenOnly) {
  testing::TestRig rig;
  const int millibars = Millibars(rig.trap, r.barometer);
  return RunForecastRules(Make(r, print_choice), millibars, LoadedState());
}

// Zero is free for this because the rules are numbered from 1. It lets a case with no matching
// rule use the same lookup as the others.
constexpr int kFallback = 0;

// What each rule writes with a temperature of 45; 0 is the fallback line.
const std::map<int, std::vector<std::string>> kLinesAt45 = {
    {kFallback, {"    Little change in forecast."}},
    {1,
     {"    Clear or scattered clouds", "    The temperature is 45 degrees F.",
      "    Little temperature change", "    If it's been cold, then ",
      "    Continued cool or cold"}},
    {2,
     {"    Clear or scattered clouds", "    The temperature is 45 degrees F.",
      "    Little temperature change"}},
    {3,
     {"    Continued mild or warm", "    The temperature is 45 degrees F.",
      "    If barometer rises for the next 6 hours then", "    Precip. ending within 12 hours"}},
    {4,
     {"    Continued overcast", "    The temperature is 45 degrees F.",
      "    However, if barometer rises for the next 6 hours then",
      "    Clear or scattered clouds"}},
    {5,
     {"    Clear or scattered clouds", "    Increasing clouds", "    Slowly rising temperatures",
      "    The temperature is 45 and will rise to approx  50 degrees F.",
      "    Precipitation possible within 24 hours"}},
    {6, {"    Windy", "    Little temperature change"}},
    {7,
     {"    Possible period of heavy precip", "    The temperature is 45 degrees F.",
      "    Possible thunder storms"}},
    {8,
     {"    Little temperature change",
      "    However, if barometer falls for the next 6 hours, then ",
      "    Clear or scattered clouds"}},
    {9,
     {"    Continued overcast",
      "    If barometer falls for the next 6 hours, then     40 % chance of precip"}},
    {10,
     {"    Precipitation possible within 12 hours", "    The temperature is 45 degrees F.",
      "    Slowly rising temperaturesup to approx  50 "}},
    {11,
     {"    Precipitation possible within 12 hours", "    The temperature is 45 degrees F.",
      "    Continued cool or cold"}},
    {12,
     {"    Increasing clouds", "    Precipitation possible within 24 hours",
      "    Continued cool or cold"}},
    {13,
     {"    Clear or scattered clouds", "    The temperature is 45 degrees F.",
      "    Continued cool or cold"}},
    {14, {"    Clearing", "    Turning colderto approx.  38 degrees F."}},
    {15,
     {"    The temperature is 45 degrees F.", "    Precip. ending within 6 hours", "    Clearing",
      "    Turning colder"}},
    {16,
     {"    Increasing clouds", "    Slowly rising temperatures",
      "If dry climate summer, then     Clear or scattered clouds", "    Continued mild or warm"}},
    {17,
     {"    Increasing clouds", "    Slowly rising temperaturesto approx  50 degrees F.",
      "    Precipitation possible within 24 hours"}},
    {18, {"    The temperature is 45 degrees F.", "    Precipitation possible within 8 hours"}},
    {19, {"    Precipitation possible within 8 hours", "    Windy", "    Continued cool or cold"}},
    {20,
     {"    Precip. continuing", "    The temperature is 45 degrees F.and should remain steady."}},
    {21, {"    Precipitation possible within 24 hours", "    Possible thunder storms"}},
    {22,
     {"    Precipitation possible within 24 hours", "    Possible thunder storms",
      "    The temperature is 45 degrees F.", "    Little temperature change"}},
    {23, {"    The temperature is 45 degrees F.", "    Clear or scattered clouds"}},
    {24, {"    Little temperature change"}},
    {25, {"    Clearing", "    Windy", "    Turning colderto approx.  40 degrees F."}},
    {26,
     {"    Precip. ending within 6 hours", "    Windy", "    The temperature is 45 degrees F.",
      "    Turning colder"}},
    {27,
     {"    Continued overcast", "    Windy", "    Possible wind shift to W, NW, or N",
      "    Continued cool or cold"}},
    {28,
     {"    Increasing clouds", "    Precipitation possible within 12 hours",
      "    Possible period of heavy precip", "    Windy", "    The temperature is 45 degrees F.",
      "    Continued mild or warm"}},
    {29,
     {"    Precipitation possible within 8 hours", "    Possible period of heavy precip",
      "    Windy", "    Possible wind shift to W, NW, or N"}},
    {30,
     {"    Possible period of heavy precip", "    Precip. ending within 12 hours", "    Windy",
      "    Possible wind shift to W, NW, or N", "    Turning colderto approx.  40 degrees F."}},
    {31,
     {"    The temperature is 45 degrees F.", "    Precip. continuing",
      "    Possible period of heavy precip"}},
    {32, {"    80 % chance of precip", "    Possible period of heavy precip"}},
    {33,
     {"    Increasing clouds",
      "    If barometer falls for the next 6 hours, then     80 % chance of precip"}},
    {34,
     {"    Continued overcast", "    The temperature is 45 degrees F.",
      "    Continued cool or cold"}},
    {35,
     {"    Precipitation possible within 8 hours", "    Windy",
      "    The temperature is 45 degrees F.", "    Continued cool or cold"}},
    {36,
     {"    Possible period of heavy precip", "    Precip. continuing", "    Windy",
      "    Possible wind shift to W, NW, or N"}},
    {37, {"    The temperature is 45 degrees F.", "    Precipitation possible within 24 hours"}},
    {38, {"    Precipitation possible within 12 hours", "    Possible thunder storms"}},
};

// Band readings: 30.5 is band 1, 30 band 2, 29.9 band 3 and 29.5 band 4.
struct HeldCase {
  // The readings to try, at 45 degrees throughout, because the expected text has that temperature
  // written into it.
  Readings readings;
  // Never empty: when no rule holds it contains kFallback. The printed-copy test relies on that
  // when it takes the first element, and the order matters for the same reason.
  std::vector<int> rules;  // every rule that holds, in the order shown
};

const HeldCase kHeldCases[] = {
    // Band 1 ignores the trend; only a clear sky or high clouds give rule 1.
    {{30.5f, kRising, 45, 1, 1}, {1}},
    {{30.5f, kFalling, 45, 8, 2}, {1}},
    {{30.5f, kSteady, 45, 3, 1}, {1}},
    {{30.5f, kRising, 45, 1, 3}, {kFallback}},
    {{30.5f, kFalling, 45, 5, 4}, {kFallback}},
    {{30.5f, kSteady, 45, 8, 5}, {kFallback}},
    // Steady counts as rising; only falling skips the steady-or-rising rules.
    {{30.0f, kRising, 45, 8, 1}, {2, 5, 8}},
    {{30.0f, kSteady, 45, 8, 1}, {2, 5, 8}},
    {{30.0f, kFalling, 45, 8, 1}, {5, 8}},
    {{30.0f, kRising, 45, 1, 3}, {kFallback}},
    {{30.0f, kFalling, 45, 1, 3}, {kFallback}},
    {{29.5f, kRising, 45, 8, 5}, {26, 30, 31}},
    // Every other rule at least once.
    {{30.0f, kRising, 45, 2, 5}, {3, 7}},
    {{30.0f, kRising, 45, 2, 4}, {4, 6}},
    {{30.0f, kRising, 45, 4, 3}, {9}},
    {{30.0f, kRising, 45, 2, 3}, {6, 10}},
    {{30.0f, kRising, 45, 3, 4}, {11}},
    {{30.0f, kRising, 45, 3, 1}, {12}},
    {{29.9f, kRising, 45, 1, 4}, {14}},
    {{29.9f, kRising, 45, 1, 5}, {15}},
    {{29.9f, kRising, 45, 1, 1}, {16}},
    {{29.9f, kRising, 45, 7, 2}, {17}},
    {{29.9f, kRising, 45, 2, 3}, {18}},
    {{29.9f, kRising, 45, 3, 3}, {19}},
    {{29.9f, kRising, 45, 3, 4}, {20}},
    {{29.9f, kRising, 45, 4, 3}, {21}},
    {{29.9f, kRising, 45, 4, 2}, {22}},
    {{29.9f, kFalling, 45, 4, 5}, {kFallback}},
    {{29.5f, kRising, 45, 1, 1}, {23}},
    {{29.5f, kRising, 45, 6, 2}, {24}},
    {{29.5f, kRising, 45, 4, 4}, {25, 32}},
    {{29.5f, kRising, 45, 1, 5}, {26, 31}},
    {{29.5f, kRising, 45, 5, 4}, {27, 35}},
    {{29.5f, kRising, 45, 7, 1}, {28}},
    {{29.5f, kRising, 45, 7, 4}, {29}},
    {{29.5f, kRising, 45, 7, 5}, {30}},
    {{29.5f, kFalling, 45, 2, 1}, {33}},
    {{29.5f, kFalling, 45, 1, 4}, {32, 34}},
    {{29.5f, kRising, 45, 3, 5}, {36}},
    {{29.5f, kRising, 45, 2, 3}, {37}},
    {{29.5f, kFalling, 45, 2, 4}, {32, 38}},
    {{29.5f, kFalling, 45, 6, 5}, {kFallback}},
};

// Labels a failed check with its readings, since the loops run many cases through the same line.
// For the first held case the label ends in "R T45 wind 1 sky 1".
std::string Describe(const Readings& r) {
  const char* trend = r.trend == kRising ? "R" : r.trend == kFalling ? "F" : "S";
  return std::to_string(r.barometer) + " " + trend + " T" + std::to_string(r.temperature) +
         " wind " + std::to_string(r.wind) + " sky " + std::to_string(r.sky);
}

// Trying full lists of rules, and not just one rule at a time, also catches a rule that holds when
// it should not.
TEST(ForecastRules, TheScreenShowsEveryRuleThatHoldsInTableOrderAndNothingIsPrinted) {
  for (const HeldCase& c : kHeldCases) {
    std::vector<std::string> expected;
    for (int rule : c.rules) {
      // at() throws for a rule number that has no text, so a typing slip in the case table cannot
      // pass as an empty expectation.
      const auto& lines = kLinesAt45.at(rule);
      expected.insert(expected.end(), lines.begin(), lines.end());
    }
    const ForecastLines out = Forecast(c.readings);
    EXPECT_EQ(Joined(out.screen), expected) << Describe(c.readings);
    // Paper stays empty with the screen-only choice even when several rules hold.
    EXPECT_TRUE(out.paper.empty()) << Describe(c.readings);
  }
}

TEST(ForecastRules, WithAPrintedCopyOnlyTheFirstRuleThatHoldsIsShownAndPrinted) {
  for (const HeldCase& c : kHeldCases) {
    // Only the first number in the case counts here. For readings 30, rising, wind 8 and sky 1
    // that is rule 2, so three lines are expected instead of the eleven on the screen-only path.
    const auto& expected = kLinesAt45.at(c.rules.front());
    const ForecastLines out = Forecast(c.readings, PrintChoice::kPrintedCopy);
    EXPECT_EQ(Joined(out.screen), expected) << Describe(c.readings);
    // Paper lines are whole strings while screen lines are lists of items, which is why only the
    // screen side is joined before comparing.
    EXPECT_EQ(out.paper, expected) << Describe(c.readings);
  }
}

TEST(ForecastRules, TheLongestForecastHasTwelveLines) {
  // Rules 26, 30 and 31 add up to 4 + 5 + 3 lines. The screen has room for eleven before it
  // scrolls, so this is the case that the report's scrolling depends on.
  EXPECT_EQ(Forecast({29.5f, kRising, 45, 8, 5}).screen.size(), 12u);
  // Rules 2, 5 and 8 add up to 3 + 5 + 3 lines, the longest forecast that still fits.
  EXPECT_EQ(Forecast({30.0f, kSteady, 45, 8, 1}).screen.size(), 11u);
}

TEST(ForecastRules, ColdClearBandThreeAddsRuleThirteenBelowForty) {
  // The case table stays at 45 degrees, so the rule that depends on a temperature below 40 is
  // tried here, one degree on each side of its limit.
  const std::vector<std::string> at39 = Joined(Forecast({29.9f, kSteady, 39, 4, 1}).screen);
  ASSERT_EQ(at39.size(), 11u);
  EXPECT_EQ(at39[0], "    Clear or scattered clouds");
  EXPECT_EQ(at39[1], "    The temperature is 39 degrees F.");
  EXPECT_EQ(at39[2], "    Continued cool or cold");
  // The three lines of rule 13 come first and push the other eight down, so the line at index 0
  // for 40 degrees is at index 3 here.
  EXPECT_EQ(at39[3], "    Increasing clouds");
  EXPECT_EQ(at39[9], "    The temperature is 39 degrees F.");

  const std::vector<std::string> at40 = Joined(Forecast({29.9f, kSteady, 40, 4, 1}).screen);
  ASSERT_EQ(at40.size(), 8u);
  EXPECT_EQ(at40[0], "    Increasing clouds");
  // A falling barometer drops rule 13 even at 39 degrees and leaves the same eight lines.
  EXPECT_EQ(Joined(Forecast({29.9f, kFalling, 39, 4, 1}).screen).size(), 8u);
}

TEST(ForecastRules, TemperaturesAreWrittenInTheNumberFormatWithExactSums) {
  struct Case {
    Readings readings;
    // Index from 0 into the joined lines, not a row on the screen.
    std::size_t line;
    std::string text;
  };
  const Case cases[] = {
      {{30.0f, kRising, -5, 1, 1}, 1, "    The temperature is-5 degrees F."},
      {{30.0f, kRising, 0, 1, 1}, 1, "    The temperature is 0 degrees F."},
      {{30.0f, kFalling, 45, 2, 1},
       3,
       "    The temperature is 45 and will rise to approx  50 degrees F."},
      {{30.0f, kFalling, 32767, 2, 1},
       3,
       "    The temperature is 32767 and will rise to approx  32772 degrees F."},
      {{29.9f, kRising, -32768, 1, 4}, 1, "    Turning colderto approx. -32775 degrees F."},
      {{29.9f, kRising, 3, 1, 4}, 1, "    Turning colderto approx. -4 degrees F."},
      {{29.5f, kRising, 32767, 4, 4}, 2, "    Turning colderto approx.  32762 degrees F."},
      {{29.9f, kRising, 32767, 7, 2},
       1,
       "    Slowly rising temperaturesto approx  32772 degrees F."},
  };
  // A number is written with a blank after it and, unless negative, a blank before it; a minus
  // sign takes the place of the first blank. That gives "is 0 degrees" but "is-5 degrees". Sums
  // are not held to 16 bits: 32767 + 5 gives 32772 and -32768 - 7 gives -32775.
  for (const Case& c : cases) {
    const auto lines = Joined(Forecast(c.readings).screen);
    // ASSERT is used because the next line indexes the vector, and a rule that fails to hold could
    // leave it too short.
    ASSERT_GT(lines.size(), c.line) << Describe(c.readings);
    EXPECT_EQ(lines[c.line], c.text) << Describe(c.readings);
  }
}

TEST(ForecastRules, ItemsOfALineStaySeparateForTheTextFlow) {
  const ForecastLines out = Forecast({30.0f, kFalling, 45, 2, 1});
  // The number keeps its own blanks as a separate item. Joining the pieces earlier would give the
  // same text, but then the screen could no longer move a single piece to the next row when it
  // does not fit.
  EXPECT_EQ(out.screen[3], (ForecastLine{"    The temperature is", " 45 ",
                                         "and will rise to approx ", " 50 ", "degrees F."}));
}

TEST(Millibars, SinglePrecisionProductRoundedHalfToEven) {
  testing::TestRig rig;
  // An exact half goes to the even neighbour: 914.5 becomes 914, while 915.5 becomes 916. Rounding
  // halves up would give 915 for the first, and cutting off the fraction would give 915 for the
  // second.
  const std::pair<float, int> cases[] = {
      {29.9f, 1013},
      {30.0f, 1016},
      {27.0f, 914},
      {34.0f, 1151},
      // Products that are exact halves in single precision.
      {27.005186f, 914},
      {27.034717f, 916},
      // In double precision this one would be just over the half, 1091.
      {32.20247f, 1090},
  };
  for (const auto& [inches, millibars] : cases) {
    // The product must stay in float. A wider intermediate value can land just beside the half and
    // change the result by one, as the last case shows.
    EXPECT_EQ(Millibars(rig.trap, inches), millibars) << inches;
  }
}

TEST(PressureBand, LimitsInMillibarsAndInInches) {
  // Each pair stands on both sides of a limit. Band 1 starts at 1023, band 2 at 1016 and band 3 at
  // 1009, and anything lower is band 4.
  const std::pair<int, int> by_millibars[] = {{1151, 1}, {1023, 1}, {1022, 2}, {1016, 2},
                                              {1015, 3}, {1009, 3}, {1008, 4}, {914, 4}};
  for (const auto& [millibars, band] : by_millibars) {
    EXPECT_EQ(PressureBand(millibars), band) << millibars;
  }
  testing::TestRig rig;
  // The band follows from the rounded millibars, so a limit in inches lies where rounding tips
  // over: 30.2 rounds up to 1023 and is band 1, while 30.19 gives 1022 and is band 2.
  const std::pair<float, int> by_inches[] = {{30.2f, 1},  {30.19f, 2}, {29.99f, 2},
                                             {29.98f, 3}, {29.79f, 3}, {29.78f, 4}};
  for (const auto& [inches, band] : by_inches) {
    EXPECT_EQ(PressureBand(Millibars(rig.trap, inches)), band) << inches;
  }
}

TEST(LoadForecastData, PhrasesKeepTheirBlanksAndTheFallbackLineIsSet) {
  const ForecastState state = LoadedState();
  EXPECT_EQ(state.fallback_forecast_line, "    Little change in forecast.");
  // Entries are numbered from 1, and the last one is included.
  for (int entry = 1; entry <= kPhraseCount; ++entry) {
    const std::string_view text = state.phrases.Entry(entry);
    // These phrases carry on a line already begun, so they start without the four-blank indent
    // that the others have.
    const bool continuation = entry == 21 || entry == 27 || entry >= 30;
    // An empty or all-blank phrase fails here too, because the search then returns npos, which is
    // neither 0 nor 4.
    EXPECT_EQ(text.find_first_not_of(' '), continuation ? 0u : 4u) << entry;
    // These entries end in a blank because another item follows on the same line. Trimming it
    // would run the words together, and a stray blank on another entry would widen a gap.
    const bool trailing_blank = entry == 20 || entry == 27 || entry == 28;
    EXPECT_EQ(text.ends_with(' '), trailing_blank) << entry;
  }
  // Sample entries from the middle of the table and further on catch a phrase left out or added,
  // which would shift the numbers after it while the blank checks might still pass.
  EXPECT_EQ(state.phrases.Entry(13), "    Possible wind shift to W, NW, or N");
  EXPECT_EQ(state.phrases.Entry(23), "    20 % chance of precip");
  EXPECT_EQ(state.phrases.Entry(31), "and will probably drop.");
}

}  // namespace
}  // namespace nimbrel
