// Readings given in metric units, turned into those the screens take before
// any of their checks: degrees F, miles per hour and feet. (Hectopascals
// become inches of mercury by the forecast's own factor.)
#pragma once

namespace nimbrel {

inline double FahrenheitFromCelsius(double celsius) {
  return celsius * 9.0 / 5.0 + 32.0;
}

inline double MilesPerHourFromKilometres(double kilometres_per_hour) {
  return kilometres_per_hour / 1.609344;
}

inline double FeetFromMetres(double metres) {
  return metres / 0.3048;
}

}  // namespace nimbrel
