// The diary keeps degrees Fahrenheit, inches of precipitation and inches of
// mercury. Readings in other units are converted exactly and rounded half
// away from zero: temperatures to one decimal, precipitation and pressure
// to two, then written as short as a person would type them.
#pragma once

#include "console/exact_decimal.h"
#include "figures/figure_units.h"

namespace nimbrel {

// °F = °C × 9/5 + 32 (to `decimals`); inches = mm / 25.4; inHg = hPa / 33.8639.
ExactDecimal FahrenheitFromCelsius(ExactDecimal celsius, int decimals = 1);
ExactDecimal InchesFromMillimetres(ExactDecimal millimetres);
ExactDecimal InchesOfMercuryFromHectopascals(ExactDecimal hectopascals);

// A reading (a temperature, a precipitation or a pressure) given in
// `units` as the diary keeps it: in US units as given, else converted.
ExactDecimal InDiaryUnits(ExactDecimal reading, Quantity quantity, Units units);

}  // namespace nimbrel
