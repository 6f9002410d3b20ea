// Today's formulas against the values their publishers give: the NWS wind
// chill chart, Environment Canada's, the NWS heat index chart, and dew
// points of the Magnus formula.
#include "calculators/todays_formulas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nimbrel {
namespace {

TEST(TodaysFormulas, WindChillAsTheNwsChartGivesIt) {
  struct Case {
    double temperature, speed;
    int chill;
  };
  const Case chart[] = {
      {40, 5, 36},  {40, 30, 28}, {40, 60, 25},  {20, 10, 9},    {20, 35, 0},    {20, 60, -4},
      {0, 15, -19}, {0, 40, -29}, {-45, 5, -63}, {-45, 60, -98}, {-10, 25, -37}, {30, 30, 15},
  };
  for (const Case& c : chart) {
    SCOPED_TRACE(std::to_string(c.temperature) + " F, " + std::to_string(c.speed) + " mph");
    const auto chill = NwsWindChill(c.temperature, c.speed);
    ASSERT_TRUE(chill.has_value());
    EXPECT_EQ(std::lround(*chill), c.chill);
  }
  // Above 50 F or below 3 mph the index does not apply.
  EXPECT_FALSE(NwsWindChill(50.1, 10).has_value());
  EXPECT_FALSE(NwsWindChill(30, 2.9).has_value());
}

TEST(TodaysFormulas, MetricWindChillAsEnvironmentCanadasChartGivesIt) {
  struct Case {
    double temperature, speed;
    int chill;
  };
  // Among them the cells the Fahrenheit form, converted, misses by a degree:
  // -10 C at 30 km/h, 5 C at 75, -30 C at 40, -35 C at 80, -50 C at 70.
  const Case chart[] = {
      {5, 5, 4},   {-20, 5, -24},  {-25, 20, -37}, {-50, 80, -81}, {0, 40, -7},    {-10, 30, -20},
      {5, 75, -3}, {-30, 40, -48}, {-35, 80, -60}, {-50, 70, -80}, {-15, 15, -23}, {-40, 50, -63},
  };
  for (const Case& c : chart) {
    SCOPED_TRACE(std::to_string(c.temperature) + " C, " + std::to_string(c.speed) + " km/h");
    const auto chill = CanadianWindChill(c.temperature, c.speed);
    ASSERT_TRUE(chill.has_value());
    EXPECT_EQ(std::lround(*chill), c.chill);
  }
  // At 10 C and from 4.8 km/h, and not beyond.
  EXPECT_TRUE(CanadianWindChill(10, 4.8).has_value());
  EXPECT_FALSE(CanadianWindChill(10.1, 20).has_value());
  EXPECT_FALSE(CanadianWindChill(-10, 4.7).has_value());
}

TEST(TodaysFormulas, HeatIndexAsTheNwsChartGivesIt) {
  struct Case {
    double temperature, humidity;
    int index;
  };
  // The chart's values, but for 90 F at 45 and 70 percent, where the
  // regression it was drawn from comes within a degree.
  const Case chart[] = {
      {80, 40, 80},  {80, 60, 82},   {80, 85, 85},   {90, 40, 91},   {90, 50, 95},   {90, 60, 100},
      {90, 80, 113}, {90, 100, 132}, {100, 40, 109}, {100, 55, 124}, {100, 65, 136}, {110, 40, 136},
  };
  for (const Case& c : chart) {
    SCOPED_TRACE(std::to_string(c.temperature) + " F, " + std::to_string(c.humidity) + " %");
    EXPECT_EQ(std::lround(HeatIndex(c.temperature, c.humidity)), c.index);
  }
  // Below 80 F Steadman's simple formula: 0.5 (70 + 61 + 2.4 + 4.7).
  EXPECT_DOUBLE_EQ(HeatIndex(70, 50), 69.05);
  // The adjustments: dry air at 95 F takes off (13 - 5) / 4 x 1 from the
  // regression's 90.18; humid air at 82 F adds (95 - 85) / 10 x (87 - 82) / 5.
  EXPECT_NEAR(HeatIndex(95, 5), 90.1768 - 2, 1e-3);
  EXPECT_NEAR(HeatIndex(82, 95), 92.9722 + 1, 1e-3);
}

TEST(TodaysFormulas, DewPointByTheMagnusFormula) {
  struct Case {
    double celsius, humidity, dew_point;
  };
  const Case cases[] = {
      {20, 50, 9.3}, {25, 60, 16.7}, {30, 70, 23.9}, {10, 80, 6.7}, {0, 100, 0.0}, {-10, 50, -18.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.celsius) + " C, " + std::to_string(c.humidity) + " %");
    EXPECT_NEAR(DewPointCelsius(c.celsius, c.humidity), c.dew_point, 0.05);
  }
}

TEST(TodaysFormulas, CloudBaseFromTheSpread) {
  EXPECT_DOUBLE_EQ(CloudBaseFromDewPoint(70, 70), 0);
  EXPECT_NEAR(CloudBaseFromDewPoint(74.4, 70), 1000, 1e-9);
  EXPECT_NEAR(CloudBaseFromDewPoint(70, 48), 5000, 1e-9);
}

}  // namespace
}  // namespace nimbrel
