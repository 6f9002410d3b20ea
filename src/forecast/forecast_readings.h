// The readings one run of the forecast dialogue collects; nothing is carried
// over from an earlier forecast.
#pragma once

#include <cstdint>
#include <string_view>

namespace nimbrel {

// The barometer's tendency, from the letter typed for it.
enum class Trend { kRising, kFalling, kSteady };

// Whether the forecast also goes to the printer.
enum class PrintChoice { kScreenOnly, kPrintedCopy };

struct ForecastReadings {
  float barometer = 0;  // inches of mercury, 27 to 34
  Trend trend = Trend::kSteady;
  std::int16_t temperature = 0;     // degrees Fahrenheit, any value
  std::int16_t wind_direction = 0;  // 1 to 8, as the wind menu numbers them
  std::int16_t sky_condition = 0;   // 1 to 5, as the sky menu numbers them
  PrintChoice print_choice = PrintChoice::kScreenOnly;
};

// The barometer readings the dialogue takes, in inches of mercury.
inline constexpr float kLowestBarometer = 27;
inline constexpr float kHighestBarometer = 34;

inline bool BarometerInRange(float inches) {
  return inches >= kLowestBarometer && inches <= kHighestBarometer;
}

// What the dialogue answers a reading outside them with.
inline constexpr std::string_view kBarometerRefusal =
    "                        This is planet Earth, remember ?";

}  // namespace nimbrel
