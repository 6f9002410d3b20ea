// The heat index of the US National Weather Service: how hot the air feels
// for its humidity.
#include <cmath>
#include <string>

#include "calculators/calculator_screen.h"
#include "calculators/locations.h"
#include "calculators/todays_formulas.h"
#include "console/number_format.h"

namespace nimbrel {

namespace {

// Where the simple formula's mean with the temperature reaches this, the
// regression is used.
constexpr double kRegressionFrom = 80;

// Takes degrees F and percent. For 90 degrees at 60 percent it gives 0.5 x (90 + 61 + 26.4 + 5.64)
// = 91.52.
double SteadmanHeatIndex(double t, double rh) {
  return 0.5 * (t + 61.0 + (t - 68.0) * 1.2 + rh * 0.094);
}

// A polynomial in degrees F and percent; its coefficients hold for those units only. For 90
// degrees at 60 percent it gives about 99.7.
double RothfuszHeatIndex(double t, double rh) {
  return -42.379 + 2.04901523 * t + 10.14333127 * rh - 0.22475541 * t * rh - 0.00683783 * t * t -
         0.05481717 * rh * rh + 0.00122874 * t * t * rh + 0.00085282 * t * rh * rh -
         0.00000199 * t * t * rh * rh;
}

// The regression's corrections: dry air feels cooler, humid air warmer.
double Adjustment(double t, double rh) {
  // The temperature limits also keep the square root real: from 80 to 112 the distance from 95 is
  // at most 17. At 95 degrees and 5 percent the correction is -2; at 112 it has shrunk to 0.
  if (rh < 13 && t >= 80 && t <= 112)
    return -(13 - rh) / 4 * std::sqrt((17 - std::abs(t - 95)) / 17);
  // Fades to 0 at 87 degrees; at 82 degrees and 95 percent it adds 1.
  if (rh > 85 && t >= 80 && t <= 87) return (rh - 85) / 10 * ((87 - t) / 5);
  return 0;
}

}  // namespace

// The mean only decides which formula answers and is not itself returned. At 70 degrees and 50
// percent the mean is about 69.5, so the simple 69.05 stands; at 90 and 60 it is 90.76, so the
// regression takes over.
double HeatIndex(double temperature, double humidity) {
  const double simple = SteadmanHeatIndex(temperature, humidity);
  if ((simple + temperature) / 2 < kRegressionFrom) return simple;
  return RothfuszHeatIndex(temperature, humidity) + Adjustment(temperature, humidity);
}

ResultLine HeatIndexLine(std::int16_t index, std::string_view scale) {
  return {"The heat index is", FormatWhole(index), std::string(kDegreeSign), std::string(scale)};
}

namespace {

constexpr CalculatorInput kHeatIndexInputs[] = {
    {"--temp", "temp", false, kFahrenheitToCelsius},
    kHumidityInput,
};

// The formulas run on the readings in degrees F for both unit systems, and only the finished index
// is converted and rounded.
CalculatorAnswer HeatIndexAnswer(FaultSink& faults, const CalculatorState&,
                                 CalculatorReadings readings, Units units) {
  // Unlike the dew point, a humidity of 0 is accepted, since no logarithm is taken of it.
  if (readings[1] < 0 || readings[1] > 100) {
    return Refused("The relative humidity must be 0 or more and at most 100 percent.");
  }
  const std::int16_t index = WholeAnswerOf(faults, HeatIndex(readings[0], readings[1]), units,
                                           kFahrenheitToCelsius, location::kHeatIndexResult);
  return {std::nullopt,
          {HeatIndexLine(index, units == Units::kMetric ? "C" : "F")},
          {{"heat_index", std::int64_t{index}}},
          std::nullopt};
}

}  // namespace

const Calculator kHeatIndexCalculator = {
    "heat-index",
    0,
    false,
    nullptr,
    kHeatIndexInputs,
    true,
    "Usage: nimbrel calc heat-index --temp F --humidity PERCENT [--units us|metric]\n"
    "                               [--format text|json]\n",
    "The heat index of the US National Weather Service: how hot the air feels\n"
    "for its relative humidity (0 to 100 percent). Steadman's simple formula,\n"
    "0.5 x (T + 61 + 1.2 (T - 68) + 0.094 RH); where its mean with T is 80 F or\n"
    "more, the Rothfusz regression with its adjustments for humidity below 13\n"
    "percent at 80 to 112 F and above 85 percent at 80 to 87 F. To the nearest\n"
    "whole degree. No screen has it.\n"
    "\n"
    "  --units metric   the temperature and the answer in degrees C\n",
    "heat-index   --temp F --humidity PERCENT",
    "heat-index --temp 90 --humidity 60",
    HeatIndexAnswer,
};

}  // namespace nimbrel
