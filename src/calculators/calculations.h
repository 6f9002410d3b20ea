// What each calculator works out from its readings, the refusals of readings
// it does not take and the line its screen shows the result in. The screens
// and the command line call these same functions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/bulb_readings.h"
#include "calculators/calculator_state.h"
#include "console/fault_sink.h"

namespace nimbrel {

// A result line as the screen writes it: items one after the other, each in
// code page 437 and numbers in the program's number format.
using ResultLine = std::vector<std::string>;

// ---- Wind chill ----

// The equivalent temperature in whole degrees F; a value that does not fit a
// whole number is error 6.
std::int16_t WindChillFactor(FaultSink& faults, std::int16_t temperature, std::int16_t speed);
// The screen's line; the command line gives it in degrees C ("C") too.
ResultLine WindChillLine(std::int16_t chill, std::string_view scale = "F");
// The warning shown below the result for air above skin temperature, if due.
std::optional<std::string_view> WindChillWarning(std::int16_t temperature);

// ---- Temperature conversion ----

enum class Conversion { kCelsiusToFahrenheit, kFahrenheitToCelsius };

// The whole-degree floor of the exact conversion; a result that does not fit
// a whole number is error 6.
std::int16_t ConvertedTemperature(FaultSink& faults, Conversion conversion, std::int16_t given);
ResultLine ConversionLine(Conversion conversion, std::int16_t given, std::int16_t result);

// ---- Relative humidity ----

extern const BulbRefusals kHumidityRefusals;
// Whole percent, 1 to 100, for readings the screen takes.
int HumidityPercent(const HumidityTable& table, BulbReadings readings);
ResultLine HumidityLine(int percent);

// ---- Cloud base ----

extern const BulbRefusals kCloudBaseRefusals;
// Feet above the ground, for readings the screen takes.
std::int16_t CloudBaseFeet(FaultSink& faults, BulbReadings readings);
// The screen's line; the command line gives it in "metres" too.
ResultLine CloudBaseLine(std::int16_t height, std::string_view unit = "feet");
// The line naming the kind of cloud found at that height.
std::string_view CloudKind(std::int16_t feet);

// ---- Snow level ----

struct SnowReadings {
  float average_temperature;  // degrees F, above 32
  bool above_clouds;
  float elevation;  // feet above sea level, as typed
};

// The refusal of an average temperature the screen does not take, if due.
std::optional<std::string_view> AverageRefusal(float average_temperature);

struct SnowLevels {
  float above_elevation;  // whole feet
  float above_sea;
};

// Both levels; one beyond the largest real is error 6.
SnowLevels SnowLevelFeet(FaultSink& faults, const SnowReadings& readings);
// The screen's lines; the command line gives them in "metres" too.
ResultLine SnowAboveSeaLine(float level, std::string_view unit = "feet");
ResultLine SnowAboveElevationLine(float level, std::string_view unit = "feet");

}  // namespace nimbrel
