// A psychrometer reading, as the relative humidity and cloud-base screens
// take it, and the limits both hold it to.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace nimbrel {

// The air (dry-bulb) and wet-bulb temperatures, degrees F.
struct BulbReadings {
  std::int16_t air;
  std::int16_t wet;
};

inline constexpr std::int16_t kLowestAirTemperature = 33;
inline constexpr std::int16_t kHighestAirTemperature = 120;
inline constexpr std::int16_t kLowestWetBulb = 33;

inline bool AirInRange(std::int16_t air) {
  return air >= kLowestAirTemperature && air <= kHighestAirTemperature;
}

// How one screen words the two refusals of a wet-bulb temperature.
struct WetBulbRefusals {
  std::string_view above_air;
  std::string_view below_freezing;
};

// The refusal that fits `readings`, or nothing when the wet bulb is taken.
inline std::optional<std::string_view> WetBulbRefusal(BulbReadings readings,
                                                      const WetBulbRefusals& refusals) {
  if (readings.wet > readings.air) return refusals.above_air;
  if (readings.wet < kLowestWetBulb) return refusals.below_freezing;
  return std::nullopt;
}

}  // namespace nimbrel
