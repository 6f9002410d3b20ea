/*
 * Converts metric readings to the diary's units in decimal arithmetic, with InDiaryUnits picking
 * the conversion from a table by quantity.
 */
#include "station_data/units.h"

#include <array>

namespace nimbrel {

namespace {

struct Conversion {
  Quantity quantity;
  ExactDecimal (*from_metric)(ExactDecimal);
};

// The lambda supplies the default decimals, which a plain pointer to FahrenheitFromCelsius would
// not carry.
constexpr std::array<Conversion, 3> kConversions = {{
    {Quantity::kTemperature, [](ExactDecimal celsius) { return FahrenheitFromCelsius(celsius); }},
    {Quantity::kPrecipitation, InchesFromMillimetres},
    {Quantity::kPressure, InchesOfMercuryFromHectopascals},
}};

}  // namespace

ExactDecimal FahrenheitFromCelsius(ExactDecimal celsius, int decimals) {
  // (9C + 160) / 5 equals 9C / 5 + 32 but rounds only once, at the end: 21.7 gives 355.3 / 5 =
  // 71.06, then 71.1.
  return celsius.Times(9)
      .Plus(ExactDecimal(160, 0))
      .DividedRounded(ExactDecimal(5, 0), decimals)
      .Trimmed();
}

ExactDecimal InchesFromMillimetres(ExactDecimal millimetres) {
  return millimetres.DividedRounded(ExactDecimal(254, 1), 2).Trimmed();
}

ExactDecimal InchesOfMercuryFromHectopascals(ExactDecimal hectopascals) {
  return hectopascals.DividedRounded(ExactDecimal(338639, 4), 2).Trimmed();
}

ExactDecimal InDiaryUnits(ExactDecimal reading, Quantity quantity, Units units) {
  if (units == Units::kUs) return reading;
  for (const Conversion& conversion : kConversions) {
    if (conversion.quantity == quantity) return conversion.from_metric(reading);
  }
  return reading;
}

}  // namespace nimbrel
