// The units of the house. The diary and the screens keep US units (degrees
// F, inches, inches of mercury, miles per hour, feet); the commands also take
// and give metric ones. Each conversion is one exact rule,
// metric = (us + shift) x times / per, read either way: exactly on decimals,
// rounded half away from zero, or on reals for the screens' own arithmetic.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/exact_decimal.h"

namespace nimbrel {

enum class Units { kUs, kMetric };

// "us" or "metric", as --units takes them and JSON names them.
constexpr std::string_view UnitsName(Units units) {
  return units == Units::kMetric ? "metric" : "us";
}

struct UnitConversion {
  std::int64_t shift;  // in whole US units
  std::int64_t times;
  std::int64_t per;
};

inline constexpr UnitConversion kFahrenheitToCelsius{-32, 5, 9};
// A difference of temperatures (degree days): no shift.
inline constexpr UnitConversion kFahrenheitDegreesToCelsiusDegrees{0, 5, 9};
inline constexpr UnitConversion kInchesToMillimetres{0, 254, 10};
// 1 inHg = 33.86389 hPa.
inline constexpr UnitConversion kInchesOfMercuryToHectopascals{0, 3'386'389, 100'000};
inline constexpr UnitConversion kMilesPerHourToKilometresPerHour{0, 1'609'344, 1'000'000};
inline constexpr UnitConversion kFeetToMetres{0, 3'048, 10'000};

// The forecast screen's own factor from inches of mercury to millibars, in
// single precision as that screen computes: its pressures are its own, and
// nothing else uses it.
inline constexpr float kForecastScreenMillibarsPerInch = 33.863865f;

// A pressure in hectopascals as the forecast screen's inches of mercury.
inline float ForecastScreenInchesOfMercury(float hectopascals) {
  return hectopascals / kForecastScreenMillibarsPerInch;
}

double MetricFromUs(double us, UnitConversion conversion);
double UsFromMetric(double metric, UnitConversion conversion);

// The exact value converted, rounded to `places` decimals, halves away from
// zero, with no trailing zeros.
ExactDecimal MetricFromUs(ExactDecimal us, UnitConversion conversion, int places);
ExactDecimal UsFromMetric(ExactDecimal metric, UnitConversion conversion, int places);

}  // namespace nimbrel
