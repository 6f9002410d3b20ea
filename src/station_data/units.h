// The diary keeps degrees Fahrenheit, inches of precipitation and inches of
// mercury. Readings in other units are converted exactly and rounded half
// away from zero: temperatures to one decimal, precipitation and pressure
// to two, then written as short as a person would type them.
#pragma once

#include <optional>
#include <string_view>

#include "console/exact_decimal.h"

namespace nimbrel {

enum class UnitSystem { kUs, kMetric };

// What a reading measures, which decides its conversion.
enum class Quantity { kTemperature, kDepth, kPressure };

// "us" or "metric".
std::optional<UnitSystem> ReadUnitSystem(std::string_view word);

// °F = °C × 9/5 + 32; inches = mm / 25.4; inHg = hPa / 33.8639.
ExactDecimal FahrenheitFromCelsius(ExactDecimal celsius);
ExactDecimal InchesFromMillimetres(ExactDecimal millimetres);
ExactDecimal InchesOfMercuryFromHectopascals(ExactDecimal hectopascals);

// A reading given in `units` as the diary keeps it: in US units as given,
// else converted.
ExactDecimal InDiaryUnits(ExactDecimal reading, Quantity quantity, UnitSystem units);

}  // namespace nimbrel
