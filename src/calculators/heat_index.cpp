// The heat index of the US National Weather Service: how hot the air feels
// for its humidity.
#include <cmath>
#include <string>

#include "calculators/calculator_screen.h"
#include "calculators/todays_formulas.h"
#include "console/number_format.h"

namespace nimbrel {

namespace {

// Where the simple formula's mean with the temperature reaches this, the
// regression is used.
constexpr double kRegressionFrom = 80;

double SteadmanHeatIndex(double t, double rh) {
  return 0.5 * (t + 61.0 + (t - 68.0) * 1.2 + rh * 0.094);
}

double RothfuszHeatIndex(double t, double rh) {
  return -42.379 + 2.04901523 * t + 10.14333127 * rh - 0.22475541 * t * rh - 0.00683783 * t * t -
         0.05481717 * rh * rh + 0.00122874 * t * t * rh + 0.00085282 * t * rh * rh -
         0.00000199 * t * t * rh * rh;
}

// The regression's corrections: dry air feels cooler, humid air warmer.
double Adjustment(double t, double rh) {
  if (rh < 13 && t >= 80 && t <= 112)
    return -(13 - rh) / 4 * std::sqrt((17 - std::abs(t - 95)) / 17);
  if (rh > 85 && t >= 80 && t <= 87) return (rh - 85) / 10 * ((87 - t) / 5);
  return 0;
}

}  // namespace

double HeatIndex(double temperature, double humidity) {
  const double simple = SteadmanHeatIndex(temperature, humidity);
  if ((simple + temperature) / 2 < kRegressionFrom) return simple;
  return RothfuszHeatIndex(temperature, humidity) + Adjustment(temperature, humidity);
}

ResultLine HeatIndexLine(std::int16_t index, std::string_view scale) {
  return {"The heat index is", FormatWhole(index), std::string(kDegreeSign), std::string(scale)};
}

}  // namespace nimbrel
