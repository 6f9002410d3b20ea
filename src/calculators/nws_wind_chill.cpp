// The wind chill of the US National Weather Service and Environment Canada,
// in use since November 2001.
#include <cmath>
#include <string>

#include "calculators/calculator_screen.h"
#include "calculators/locations.h"
#include "calculators/todays_formulas.h"
#include "console/whole_number.h"

namespace nimbrel {

// Takes degrees F and mph, and gives nothing outside the limits; a reading exactly on a limit
// still counts. For 0 degrees at 15 mph the power is about 1.542 and the index about -19.4.
std::optional<double> NwsWindChill(double temperature, double speed) {
  if (temperature > kNwsWindChillWarmest || speed < kNwsWindChillSlowest) return std::nullopt;
  const double wind = std::pow(speed, 0.16);
  return 35.74 + 0.6215 * temperature - 35.75 * wind + 0.4275 * temperature * wind;
}

// The same shape of formula with coefficients for degrees C and km/h, and limits in those units.
std::optional<double> CanadianWindChill(double temperature, double speed) {
  if (temperature > kCanadianWindChillWarmest || speed < kCanadianWindChillSlowest) {
    return std::nullopt;
  }
  const double wind = std::pow(speed, 0.16);
  return 13.12 + 0.6215 * temperature - 11.37 * wind + 0.3965 * temperature * wind;
}

namespace {

// The index in the units asked for, from the readings in degrees F and mph.
std::optional<double> WindChillIn(Units units, CalculatorReadings readings) {
  // Metric units choose the Canadian formula on converted readings, not a conversion of the US
  // result, so the limits too are tested in the units asked for.
  if (units == Units::kUs) return NwsWindChill(readings[0], readings[1]);
  return CanadianWindChill(MetricFromUs(readings[0], kFahrenheitToCelsius),
                           MetricFromUs(readings[1], kMilesPerHourToKilometresPerHour));
}

}  // namespace

// Where the index does not apply, the answer is the air temperature.
CalculatorAnswer NwsWindChillAnswer(FaultSink& faults, const CalculatorState&,
                                    CalculatorReadings readings, Units units) {
  const bool metric = units == Units::kMetric;
  const auto chill = WindChillIn(units, readings);
  // The fallback is converted for metric units because the reading itself is in degrees F.
  const double shown =
      chill.value_or(metric ? MetricFromUs(readings[0], kFahrenheitToCelsius) : readings[0]);
  const std::int16_t answer = StoreWhole(faults, std::round(shown), location::kNwsWindChillResult);
  CalculatorAnswer result{std::nullopt,
                          {WindChillLine(answer, metric ? "C" : "F")},
                          {{"formula", std::string_view("nws")},
                           {"wind_chill", std::int64_t{answer}},
                           {"applies", chill.has_value()}},
                          std::nullopt};
  // The answer still succeeds outside the limits: the extra line says why the number equals the
  // air temperature, and "applies" is false in the JSON.
  if (!chill) {
    const std::string limits = metric ? "10 " + std::string(kDegreeSign) + "C or below 4.8 km/h"
                                      : "50 " + std::string(kDegreeSign) + "F or below 3 mph";
    result.lines.push_back(
        {"The index does not apply above " + limits + ": this is the air temperature."});
  }
  return result;
}

}  // namespace nimbrel
