// The formulas weather services use today, beside the screens' own: the
// wind chill of the US National Weather Service and Environment Canada
// (2001), the NWS heat index, the dew point by the Magnus formula and the
// cloud base from the dew point as pilots reckon it. No screen shows them;
// the command line does. Each takes and gives real numbers, unrounded.
#pragma once

#include <optional>
#include <string_view>

#include "calculators/calculations.h"
#include "calculators/calculator_table.h"

namespace nimbrel {

// ---- Wind chill, 2001 ----

inline constexpr double kNwsWindChillWarmest = 50;  // degrees F
inline constexpr double kNwsWindChillSlowest = 3;   // miles per hour

// 35.74 + 0.6215 T - 35.75 V^0.16 + 0.4275 T V^0.16, degrees F from degrees
// F and miles per hour; nothing where the index does not apply (above 50 F
// or below 3 mph).
std::optional<double> NwsWindChill(double temperature, double speed);

inline constexpr double kCanadianWindChillWarmest = 10;   // degrees C
inline constexpr double kCanadianWindChillSlowest = 4.8;  // km/h

// The same index as Environment Canada gives it, in degrees C from degrees
// C and km/h, with its own coefficients: 13.12 + 0.6215 T - 11.37 V^0.16 +
// 0.3965 T V^0.16; nothing above 10 C or below 4.8 km/h. Its chart is what
// a metric answer is read against, which the Fahrenheit form misses by a
// degree here and there.
std::optional<double> CanadianWindChill(double temperature, double speed);
// wind-chill --formula nws: from the temperature and the wind, as given.
CalculatorAnswer NwsWindChillAnswer(FaultSink& faults, const CalculatorState& state,
                                    CalculatorReadings readings, Units units);
inline constexpr CalculatorInput kNwsWindChillInputs[] = {
    {"--temp", "temp", false, kFahrenheitToCelsius},
    {"--wind", "wind", false, kMilesPerHourToKilometresPerHour},
};

// ---- Heat index ----

// Degrees F from degrees F and percent: Steadman's simple formula, and where
// its mean with the temperature reaches 80 F, Rothfusz's regression with its
// adjustments for dry air (below 13 % at 80 to 112 F) and humid air (above
// 85 % at 80 to 87 F).
double HeatIndex(double temperature, double humidity);
ResultLine HeatIndexLine(std::int16_t index, std::string_view scale);

// ---- Dew point ----

// Degrees C from degrees C and percent (above 0, up to 100), by the Magnus
// formula with Alduchov and Eskridge's coefficients.
double DewPointCelsius(double celsius, double humidity);
ResultLine DewPointLine(float dew_point, std::string_view scale);

// ---- Cloud base from the dew point ----

// Feet above the ground: the spread of the temperature and the dew point,
// degrees F, x 1000 / 4.4.
double CloudBaseFromDewPoint(double temperature, double dew_point);
// cloud-base --temp --dew-point: the dew point at most the temperature.
CalculatorAnswer CloudBaseFromDewPointAnswer(FaultSink& faults, const CalculatorState& state,
                                             CalculatorReadings readings, Units units);
inline constexpr CalculatorInput kDewPointSpreadInputs[] = {
    {"--temp", "temp", false, kFahrenheitToCelsius},
    {"--dew-point", "dew_point", false, kFahrenheitToCelsius},
};

// The relative humidity a formula takes, in percent, as given.
inline constexpr CalculatorInput kHumidityInput{"--humidity", "humidity", false};

}  // namespace nimbrel
