// The dew point: the temperature to which the air must cool for its water
// vapour to condense.
#include <cmath>
#include <string>

#include "calculators/calculator_screen.h"
#include "calculators/todays_formulas.h"
#include "console/number_format.h"

namespace nimbrel {

namespace {

// The Magnus coefficients of Alduchov and Eskridge (1996).
constexpr double kMagnusB = 17.625;
constexpr double kMagnusC = 243.04;  // degrees C

}  // namespace

double DewPointCelsius(double celsius, double humidity) {
  const double gamma = std::log(humidity / 100) + kMagnusB * celsius / (kMagnusC + celsius);
  return kMagnusC * gamma / (kMagnusB - gamma);
}

ResultLine DewPointLine(float dew_point, std::string_view scale) {
  return {"The dew point is", FormatReal(dew_point), std::string(kDegreeSign), std::string(scale)};
}

}  // namespace nimbrel
