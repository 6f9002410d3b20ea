// The dew point: the temperature to which the air must cool for its water
// vapour to condense.
#include <cmath>
#include <string>

#include "calculators/bulb_readings.h"
#include "calculators/calculator_screen.h"
#include "calculators/locations.h"
#include "calculators/todays_formulas.h"
#include "console/number_format.h"
#include "console/real_number.h"

namespace nimbrel {

namespace {

// The Magnus coefficients of Alduchov and Eskridge (1996).
constexpr double kMagnusB = 17.625;
// The formula works in degrees C only, so callers convert before and after it.
constexpr double kMagnusC = 243.04;  // degrees C

}  // namespace

// The humidity is in percent and must be above 0, as the logarithm has no finite value there. At
// 100 the logarithm is 0 and the result is the air temperature itself. For 20 degrees C at 50
// percent gamma is about 0.647 and the dew point about 9.26 degrees C.
double DewPointCelsius(double celsius, double humidity) {
  const double gamma = std::log(humidity / 100) + kMagnusB * celsius / (kMagnusC + celsius);
  return kMagnusC * gamma / (kMagnusB - gamma);
}

ResultLine DewPointLine(float dew_point, std::string_view scale) {
  return {"The dew point is", FormatReal(dew_point), std::string(kDegreeSign), std::string(scale)};
}

namespace {

// The order here fixes the indexes in DewPointAnswer: 0 is the temperature, 1 the humidity.
constexpr CalculatorInput kDewPointInputs[] = {
    {"--temp", "temp", false, kFahrenheitToCelsius},
    kHumidityInput,
};

// The dew point of `celsius` at `humidity`, to a tenth of a degree in the
// units asked for.
CalculatorAnswer DewPointAnswerOf(FaultSink& faults, double celsius, double humidity, Units units,
                                  std::vector<AnswerMember> results) {
  const bool metric = units == Units::kMetric;
  const double dew_point = DewPointCelsius(celsius, humidity);
  const double shown = metric ? dew_point : UsFromMetric(dew_point, kFahrenheitToCelsius);
  // Rounded after the conversion, so the tenth is one of the scale shown: 9.26 degrees C gives
  // 9.3, and the same dew point in degrees F, 48.67, gives 48.7.
  const float tenths = StoreReal(faults, std::round(shown * 10) / 10, location::kDewPointResult);
  // Added after whatever the caller put in, so the bulb form's JSON gives the humidity before the
  // dew point.
  results.push_back({"dew_point", tenths});
  return {std::nullopt, {DewPointLine(tenths, metric ? "C" : "F")}, results, std::nullopt};
}

CalculatorAnswer DewPointAnswer(FaultSink& faults, const CalculatorState&,
                                CalculatorReadings readings, Units units) {
  // Zero is refused here, before DewPointCelsius takes the logarithm.
  if (readings[1] <= 0 || readings[1] > 100) {
    return Refused("The relative humidity must be above 0 and at most 100 percent.");
  }
  // The reading is in degrees F even when metric units are asked for, so it is converted in both
  // cases.
  return DewPointAnswerOf(faults, MetricFromUs(readings[0], kFahrenheitToCelsius), readings[1],
                          units, {});
}

// From a psychrometer: the humidity by the humidity screen's rule.
CalculatorAnswer DewPointOfBulbsAnswer(FaultSink& faults, const CalculatorState& state,
                                       CalculatorReadings readings, Units units) {
  const BulbReadings bulbs{static_cast<std::int16_t>(readings[0]),
                           static_cast<std::int16_t>(readings[1])};
  if (const auto refusal = BulbRefusal(bulbs, kHumidityRefusals)) return Refused(*refusal);
  // HumidityPercent never gives less than 1, so this form needs no check for zero. The dew point
  // is worked out from the whole percent, the same number the JSON answer reports.
  const int percent = HumidityPercent(state.humidity_table, bulbs);
  return DewPointAnswerOf(faults, MetricFromUs(bulbs.air, kFahrenheitToCelsius), percent, units,
                          {{"humidity", std::int64_t{percent}}});
}

constexpr CalculatorForm kDewPointForms[] = {
    {"--dry", "", kBulbInputs, DewPointOfBulbsAnswer},
};

}  // namespace

// The key 0 and the null screen belong together: the calculator is reached from the command line
// alone.
const Calculator kDewPointCalculator = {
    "dew-point",
    0,
    false,
    nullptr,
    kDewPointInputs,
    true,
    "Usage: nimbrel calc dew-point --temp F --humidity PERCENT [--units us|metric]\n"
    "                              [--format text|json]\n"
    "       nimbrel calc dew-point --dry F --wet F [--units us|metric]\n"
    "                              [--format text|json]\n",
    "The dew point, by the Magnus formula with the coefficients of Alduchov and\n"
    "Eskridge (17.625, 243.04 C), to a tenth of a degree: from the temperature\n"
    "and the relative humidity (above 0, up to 100 percent), or from the dry\n"
    "and wet bulb, whose humidity is the humidity screen's, with its limits.\n"
    "No screen has it.\n"
    "\n"
    "  --units metric   the temperatures and the answer in degrees C\n",
    "dew-point    --temp F --humidity PERCENT, or --dry F --wet F",
    "dew-point --dry 70 --wet 60",
    DewPointAnswer,
    kDewPointForms,
};

}  // namespace nimbrel
