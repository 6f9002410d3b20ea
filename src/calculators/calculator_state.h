// What the calculators keep for the whole run.
#pragma once

#include <array>

namespace nimbrel {

// The humidity curve for one air temperature: RH = quadratic x D x D - linear x D
// + correction + 100, with D the wet-bulb depression in degrees F.
struct HumidityCoefficients {
  float quadratic = 0;
  float linear = 0;
  float correction = 0;
};

// Rows 0 to 24: row i holds the curve for an air temperature of 5 x i degrees F.
inline constexpr int kHumidityRows = 25;
using HumidityTable = std::array<HumidityCoefficients, kHumidityRows>;

struct CalculatorState {
  HumidityTable humidity_table{};
};

}  // namespace nimbrel
