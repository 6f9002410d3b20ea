/*
 * Converts values between US and metric units, as exact decimals and as doubles, and checks the
 * lengths of months and years. One constant serves both directions, through MetricFromUs() and
 * UsFromMetric(), so each table row tries the same number both ways.
 */
#include "console/unit_conversions.h"

#include <gtest/gtest.h>

#include <string_view>

#include "console/calendar_date.h"

namespace nimbrel {
namespace {

struct ExactCase {
  std::string_view given;
  UnitConversion conversion;
  int places;
  std::string_view metric;  // the given US value in metric units
  std::string_view us;      // the given value, read as metric, in US units
};

// -0.25 read as Celsius is -0.45 + 32 = 31.55, a half that goes up to 31.6. Results come without
// trailing zeros: 32 degrees gives "0" even with one place asked for. A difference in degrees has
// no offset of 32, so 90 gives 50.
TEST(UnitConversions, ExactBothWaysRoundedHalfAwayFromZero) {
  const ExactCase cases[] = {
      {"-40", kFahrenheitToCelsius, 1, "-40", "-40"},
      {"32", kFahrenheitToCelsius, 1, "0", "89.6"},
      {"0.05", kFahrenheitToCelsius, 1, "-17.8", "32.1"},
      {"-0.25", kFahrenheitToCelsius, 1, "-17.9", "31.6"},
      {"90", kFahrenheitDegreesToCelsiusDegrees, 1, "50", "162"},
      {"1", kInchesToMillimetres, 2, "25.4", "0.04"},
      {"0.125", kInchesToMillimetres, 1, "3.2", "0"},
      // One factor for inches of mercury: 1027.6 hPa is 30.35 inHg.
      {"1027.6", kInchesOfMercuryToHectopascals, 2, "34798.53", "30.35"},
      {"30", kInchesOfMercuryToHectopascals, 1, "1015.9", "0.9"},
      {"30", kMilesPerHourToKilometresPerHour, 1, "48.3", "18.6"},
      {"1500", kFeetToMetres, 0, "457", "4921"},
  };
  for (const ExactCase& c : cases) {
    SCOPED_TRACE(c.given);
    const ExactDecimal given = *ExactDecimal::Read(c.given);
    EXPECT_EQ(MetricFromUs(given, c.conversion, c.places).Text(), c.metric);
    EXPECT_EQ(UsFromMetric(given, c.conversion, c.places).Text(), c.us);
  }
}

TEST(UnitConversions, RealsGoThereAndBack) {
  for (const UnitConversion& conversion :
       {kFahrenheitToCelsius, kInchesToMillimetres, kInchesOfMercuryToHectopascals,
        kMilesPerHourToKilometresPerHour, kFeetToMetres}) {
    // Doubles may lose a last bit on the way there and back, so a small tolerance is allowed.
    EXPECT_NEAR(UsFromMetric(MetricFromUs(28.5, conversion), conversion), 28.5, 1e-12);
  }
  // -40 is the same temperature on both scales.
  EXPECT_DOUBLE_EQ(UsFromMetric(-40, kFahrenheitToCelsius), -40);
  EXPECT_DOUBLE_EQ(UsFromMetric(457.2, kFeetToMetres), 1500);
}

TEST(CalendarDate, LeapYearsAndMonthLengths) {
  EXPECT_EQ(DaysInMonth(2024, 2), 29);
  // A century is a leap year only if 400 divides it, so 1900 has 28 days in February and 2000 has
  // 29.
  EXPECT_EQ(DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DaysInMonth(2000, 2), 29);
  EXPECT_EQ(DaysInYear(1993), 365);
  EXPECT_TRUE(IsDate(2024, 2, 29));
  EXPECT_FALSE(IsDate(2023, 2, 29));
  EXPECT_FALSE(IsDate(2023, 4, 31));
  EXPECT_FALSE(IsDate(2023, 13, 1));
}

}  // namespace
}  // namespace nimbrel
