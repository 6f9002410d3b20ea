// The readings one run of the forecast dialogue collects; nothing is carried
// over from an earlier forecast.
#pragma once

#include <cstdint>
#include <string>

namespace nimbrel {

struct ForecastReadings {
  float barometer = 0;              // inches of mercury, 27 to 34
  std::string trend;                // "R" rising, "F" falling or "S" steady
  std::int16_t temperature = 0;     // degrees Fahrenheit, any value
  std::int16_t wind_direction = 0;  // 1 to 8, as the wind menu numbers them
  std::int16_t sky_condition = 0;   // 1 to 5, as the sky menu numbers them
  std::string print_choice;         // "Y" asks for a printed copy
};

}  // namespace nimbrel
