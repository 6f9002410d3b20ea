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

// How one screen words its refusals of a reading.
struct BulbRefusals {
  std::string_view air_out_of_range;
  std::string_view above_air;
  std::string_view below_freezing;
};

// The refusal of an air temperature out of the table, or nothing.
inline std::optional<std::string_view> AirRefusal(std::int16_t air, const BulbRefusals& refusals) {
  if (air < kLowestAirTemperature || air > kHighestAirTemperature) {
    return refusals.air_out_of_range;
  }
  return std::nullopt;
}

// The refusal that fits the wet bulb of `readings`, or nothing when it is taken.
inline std::optional<std::string_view> WetBulbRefusal(BulbReadings readings,
                                                      const BulbRefusals& refusals) {
  if (readings.wet > readings.air) return refusals.above_air;
  if (readings.wet < kLowestWetBulb) return refusals.below_freezing;
  return std::nullopt;
}

// The first refusal of `readings`, in the order the screens ask.
inline std::optional<std::string_view> BulbRefusal(BulbReadings readings,
                                                   const BulbRefusals& refusals) {
  if (auto refusal = AirRefusal(readings.air, refusals)) return refusal;
  return WetBulbRefusal(readings, refusals);
}

}  // namespace nimbrel
