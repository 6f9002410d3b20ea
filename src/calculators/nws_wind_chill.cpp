// The wind chill of the US National Weather Service and Environment Canada,
// in use since November 2001.
#include <cmath>

#include "calculators/todays_formulas.h"

namespace nimbrel {

std::optional<double> NwsWindChill(double temperature, double speed) {
  if (temperature > kNwsWindChillWarmest || speed < kNwsWindChillSlowest) return std::nullopt;
  const double wind = std::pow(speed, 0.16);
  return 35.74 + 0.6215 * temperature - 35.75 * wind + 0.4275 * temperature * wind;
}

}  // namespace nimbrel
