// Snow level: the height above the user at which the day's average
// temperature, cooling at a fixed rate with height, reaches freezing.
#include <cmath>
#include <optional>
#include <string>

#include "calculators/calculations.h"
#include "calculators/calculator_screen.h"
#include "calculators/calculator_table.h"
#include "calculators/calculators.h"
#include "calculators/locations.h"
#include "common/shared_screens.h"
#include "console/colors.h"
#include "console/number_format.h"
#include "console/real_number.h"

namespace nimbrel {

namespace {

// The cooling rates below are per 1000 feet, so the temperature is scaled by 1000 to bring the
// quotient out in feet.
constexpr float kFeetPerUnit = 1000.0f;
constexpr float kFreezingTimesUnit = -32000.0f;  // 32 F times 1000, subtracted
constexpr float kCoolingBelowClouds = 5.487f;    // degrees F per 1000 feet
constexpr float kCoolingAboveClouds = 3.786f;
// Added before std::floor, so 3280.48 becomes 3280 and 3280.5 becomes 3281.
constexpr float kRoundingAddend = 0.5f;
// Must agree with kFreezingTimesUnit: at this average the numerator in LevelAboveElevation is
// exactly zero, and a colder one would put the snow level below the user.
constexpr float kFreezing = 32.0f;

constexpr std::string_view kAverageRefusal = "  The average temp must be above 32 ";

// Draws the explanation and asks the questions; nothing when the average
// temperature is refused.
std::optional<SnowReadings> AskSnowReadings(Console& console) {
  console.ClearScreen();
  TitleFrame(console);
  PrintBlankRows(console, 2);
  console.PrintText("   This will get you an approximation of what elevation the snow level",
                    Ending::kNewLine);
  console.PrintText("begins.  There are many localized factors which effect the accuracy of such",
                    Ending::kNewLine);
  console.PrintText("a calculation.  This calculation is intended so you can determine at what",
                    Ending::kNewLine);
  console.PrintText("elevation (in feet) the snow begins on the mountains surrounding you.",
                    Ending::kNewLine);
  PrintBlankRows(console, 2);
  const auto average = console.PromptInput<float>("  Enter today's AVERAGE temperature : ");
  // Checked before the other two questions, so a refused average is not followed by answers that
  // would be thrown away.
  if (auto refusal = AverageRefusal(average)) {
    console.PrintText(*refusal, Ending::kNewLine);
    // SnowLevel asks again at once, and asking begins by clearing the screen; without the pause
    // the refusal would be wiped as soon as it appeared.
    console.Pause(2);
    return std::nullopt;
  }
  PrintBlankRows(console, 1);
  const auto answer =
      console.PromptInput<std::string>("  Is the snow level above the clouds <y/N> : ");
  PrintBlankRows(console, 1);
  const auto elevation = console.PromptInput<float>("  What is your current elevation in feet : ");
  // Only an exact y or Y counts as yes. Any other answer, even "yes" spelled out, is taken as the
  // prompt's capital N.
  return SnowReadings{average, answer == "y" || answer == "Y", elevation};
}

// Feet above the user's elevation, rounded half up to a whole number of feet;
// a level beyond the largest real is error 6.
float LevelAboveElevation(FaultSink& faults, const SnowReadings& readings) {
  const float cooling = readings.above_clouds ? kCoolingAboveClouds : kCoolingBelowClouds;
  // The arithmetic runs in double and is narrowed once, by StoreReal. An average of 50 F gives
  // 50000 - 32000 = 18000, which is 3280.48 feet at 5.487 below the clouds or 4754.36 feet at
  // 3.786 above them.
  const float feet = StoreReal(
      faults, (double{readings.average_temperature} * kFeetPerUnit + kFreezingTimesUnit) / cooling,
      location::kSnowLevelStore);
  return static_cast<float>(std::floor(double{feet} + kRoundingAddend));
}

// The full stop is joined to the unit rather than passed as an item of its own, so nothing can be
// printed between the two.
ResultLine LevelLine(std::string_view words, float level, std::string_view unit) {
  return {std::string(words), FormatReal(level), std::string(unit) + "."};
}

}  // namespace

// The screen and the command line both apply this test before computing. Exactly 32 is refused
// too, since the level would then be the user's own elevation.
std::optional<std::string_view> AverageRefusal(float average_temperature) {
  if (average_temperature <= kFreezing) return kAverageRefusal;
  return std::nullopt;
}

SnowLevels SnowLevelFeet(FaultSink& faults, const SnowReadings& readings) {
  const float feet = LevelAboveElevation(faults, readings);
  return {feet, StoreReal(faults, double{feet} + readings.elevation, location::kSnowSeaLevelStore)};
}

ResultLine SnowAboveSeaLine(float level, std::string_view unit) {
  return LevelLine("  The snow level above sea-level is", level, unit);
}

ResultLine SnowAboveElevationLine(float level, std::string_view unit) {
  return LevelLine("  The snow level above your elevation is", level, unit);
}

void SnowLevel(Services& services) {
  Console& console = services.console;
  // A refused average starts the whole screen over. The loop ends only once readings holds a
  // value, which the dereference below depends on.
  auto readings = AskSnowReadings(console);
  while (!readings) readings = AskSnowReadings(console);
  const SnowLevels levels = SnowLevelFeet(services.faults, *readings);

  TitleFrame(console);
  PrintBlankRows(console, 2);
  console.SetColor(color::kLightBlue);
  PrintItems(console, SnowAboveSeaLine(levels.above_sea));
  PrintBlankRows(console, 1);
  PrintItems(console, SnowAboveElevationLine(levels.above_elevation));
  PrintBlankRows(console, 2);
  // Set back before the prompt, so that the light blue marks just the two result lines.
  console.SetColor(color::kBlack);
  console.PrintText("  Press any key to return to menu...", Ending::kNewLine);
  console.WaitAnyKey();
}

namespace {

// The order is a contract with SnowLevelAnswer, which picks its readings by position: 0 the
// average, 1 the elevation, 2 the clouds flag.
constexpr CalculatorInput kSnowInputs[] = {
    {"--average", "average", false, kFahrenheitToCelsius},
    {"--elevation", "elevation", false, kFeetToMetres},
    {"--above-clouds", "", false, {0, 1, 1}, true},
};

CalculatorAnswer SnowLevelAnswer(FaultSink& faults, const CalculatorState&,
                                 CalculatorReadings readings, Units units) {
  // SnowReadings holds the flag between the two numbers while the inputs list it last, hence the
  // indexes 0, 2, 1. The values must be in degrees F and feet by now, whatever units were asked
  // for, because the formula knows no others.
  const SnowReadings snow{static_cast<float>(readings[0]), readings[2] != 0,
                          static_cast<float>(readings[1])};
  if (const auto refusal = AverageRefusal(snow.average_temperature)) return Refused(*refusal);
  const SnowLevels levels = SnowLevelFeet(faults, snow);
  // Units are applied after the calculation, to each finished level separately, so the metric
  // answer describes the same levels as the one in feet.
  const float above_sea = RealAnswer(levels.above_sea, units, kFeetToMetres);
  const float above_elevation = RealAnswer(levels.above_elevation, units, kFeetToMetres);
  const std::string_view unit = units == Units::kMetric ? "metres" : "feet";
  // The text lines and the named values are filled from the same converted numbers, so the two
  // output formats cannot disagree.
  return {std::nullopt,
          {SnowAboveSeaLine(above_sea, unit), SnowAboveElevationLine(above_elevation, unit)},
          {{"above_clouds", snow.above_clouds},
           {"above_sea_level", above_sea},
           {"above_elevation", above_elevation}},
          std::nullopt};
}

}  // namespace

// Ties the interactive screen and the command-line answer to one entry; both end in SnowLevelFeet,
// so a change to the formula reaches both. The values are matched to Calculator's members by
// position, so their order matters.
const Calculator kSnowLevelCalculator = {
    "snow-level",
    'S',
    true,
    [](Services& services, const CalculatorState&) { SnowLevel(services); },
    kSnowInputs,
    true,
    "Usage: nimbrel calc snow-level --average F --elevation FT [--above-clouds]\n"
    "                               [--units us|metric] [--format text|json]\n",
    "Where the snow begins on the mountains around: the snow level above sea\n"
    "level and above your elevation, in feet, from today's average temperature\n"
    "(above 32 F) and your elevation in feet.\n"
    "\n"
    "  --above-clouds   the snow level is above the clouds (the screen's y)\n"
    "  --units metric   the average in degrees C (F = C x 9/5 + 32) and the\n"
    "                   elevation in metres (feet = metres / 0.3048); the levels in\n"
    "                   metres, to the nearest whole metre (halves away from zero)\n",
    "snow-level   --average F --elevation FT [--above-clouds]",
    "snow-level --average 50 --elevation 1500 --format json",
    SnowLevelAnswer,
};

}  // namespace nimbrel
