// The calculators' steps that can fail, each with the location number the
// error screen shows for it. Every subsystem keeps its own list; no two
// numbers are the same.
#pragma once

namespace nimbrel::location {

inline constexpr int kWindChillIndex = 3010;
inline constexpr int kWindChillResult = 3011;
inline constexpr int kFahrenheitResult = 3020;
inline constexpr int kCelsiusResult = 3021;
inline constexpr int kCloudBaseHeight = 3040;

inline constexpr int kCalculatorLocations[] = {
    kWindChillIndex, kWindChillResult, kFahrenheitResult, kCelsiusResult, kCloudBaseHeight,
};

}  // namespace nimbrel::location
