// Wind chill: the index of heat lost by bare skin for an air temperature and
// a wind speed, turned back into the still-air temperature that feels the same.
#include <cmath>
#include <cstdint>

#include "calculators/calculations.h"
#include "calculators/calculator_screen.h"
#include "calculators/calculator_table.h"
#include "calculators/calculators.h"
#include "calculators/locations.h"
#include "calculators/todays_formulas.h"
#include "common/shared_screens.h"
#include "console/colors.h"
#include "console/number_format.h"
#include "console/whole_number.h"

namespace nimbrel {

namespace {

// The formula's constants, single precision as the program holds them.
constexpr float kSpeedFactor = 0.447f;  // miles per hour to metres per second
constexpr float kRootFactor = 10.0f;
constexpr float kIndexAddend = 10.45f;
constexpr float kSkinTemperature = 91.4f;    // 33 C in F
constexpr float kDegreeFactor = 0.5555556f;  // F differences to C differences
// With the divisor below, this turns an index into degrees F: 1112 corresponds to 0 F, and each
// further 12.2 is one degree colder.
constexpr int kIndexOffset = 1112;
constexpr float kIndexDivisor = -12.2f;
constexpr std::int16_t kLowestSpeed = 3;

constexpr std::string_view kMeaningless =
    "           The result is meaningless for temps. above 91.4 degrees.";

}  // namespace

std::int16_t WindChillFactor(FaultSink& faults, std::int16_t temperature, std::int16_t speed) {
  // Zero and negative speeds are raised too, which also keeps a negative number out of the square
  // root below.
  if (speed < kLowestSpeed) speed = kLowestSpeed;
  const double metres_per_second = double{kSpeedFactor} * speed;
  // The root raises the cooling while the plain speed lowers it. The two balance at 25 metres per
  // second, about 56 mph; beyond that, more wind gives a smaller value.
  const double cooling =
      kRootFactor * std::sqrt(metres_per_second) - metres_per_second + double{kIndexAddend};
  // The difference from skin temperature sets the sign: above 91.4 F the index turns negative,
  // which is the case WindChillWarning speaks of. At 0 F and 15 mph the cooling is about 29.64 and
  // the index about 1505.
  const double index = cooling * (double{kSkinTemperature} - temperature) * kDegreeFactor;
  // The index is made whole before the offset is taken, so the result goes through two roundings.
  // Skipping this one could shift some answers by a degree.
  const std::int16_t whole_index = StoreWhole(faults, index, location::kWindChillIndex);
  const int offset_index = whole_index - kIndexOffset;  // exact: may leave the 16-bit range
  // The divisor is negative, so a larger index means a colder answer: (1505 - 1112) / -12.2 is
  // about -32.2 before it is made whole. The separate location tells a fault here from one in
  // storing the index.
  return StoreWhole(faults, offset_index / double{kIndexDivisor}, location::kWindChillResult);
}

// The scale is just a label; the caller must already have converted the number to match it.
ResultLine WindChillLine(std::int16_t chill, std::string_view scale) {
  return {"                   The wind chill factor is", FormatWhole(chill),
          std::string(kDegreeSign), std::string(scale)};
}

// Takes degrees F. As the temperature is whole, 91 passes and 92 is the first to be warned about.
// The warning does not stop the calculation.
std::optional<std::string_view> WindChillWarning(std::int16_t temperature) {
  if (temperature > kSkinTemperature) return kMeaningless;
  return std::nullopt;
}

void WindChill(Services& services) {
  Console& console = services.console;
  console.ClearScreen();
  TitleFrame(console);
  PrintBlankRows(console, 2);
  const auto temperature =
      console.PromptInput<std::int16_t>("                   Enter the temp. in degrees F.: ");
  PrintBlankRows(console, 1);
  const auto speed =
      console.PromptInput<std::int16_t>("                   Enter wind velocity in MPH: ");
  // Computed before the colour changes, from readings in the formula's own units, degrees F and
  // mph.
  const std::int16_t chill = WindChillFactor(services.faults, temperature, speed);

  PrintBlankRows(console, 1);
  console.SetColor(color::kRed);
  PrintItems(console, WindChillLine(chill));
  PrintBlankRows(console, 1);
  // Comes after the result, which is shown even when the warning calls it meaningless.
  if (auto warning = WindChillWarning(temperature)) console.PrintText(*warning, Ending::kNewLine);
  ReturnToMenuPrompt(console);
}

namespace {

// WindChillAnswer reads these by position, the temperature at 0 and the wind at 1, so the order
// must not change alone.
constexpr CalculatorInput kWindChillInputs[] = {
    {"--temp", "temp", true, kFahrenheitToCelsius},
    {"--wind", "wind", true, kMilesPerHourToKilometresPerHour},
};

// Runs the screen's own formula in degrees F and mph and converts just the answer, so a metric
// request follows the same steps as the screen.
CalculatorAnswer WindChillAnswer(FaultSink& faults, const CalculatorState&,
                                 CalculatorReadings readings, Units units) {
  const auto temperature = static_cast<std::int16_t>(readings[0]);
  const std::int16_t chill =
      WindChillFactor(faults, temperature, static_cast<std::int16_t>(readings[1]));
  // Converts the chill after it was made whole, so a metric answer carries that rounding: -32 F is
  // -35.6 C, which becomes -36.
  const std::int16_t answer = WholeAnswer(chill, units, kFahrenheitToCelsius);
  // The warning is judged on the Fahrenheit temperature, not on the converted answer, since its
  // limit of 91.4 is in degrees F.
  return {std::nullopt,
          {WindChillLine(answer, units == Units::kMetric ? "C" : "F")},
          {{"wind_chill", std::int64_t{answer}}},
          WindChillWarning(temperature)};
}

// --formula: the screen's of 1945, or the weather service's of 2001.
constexpr CalculatorForm kWindChillForms[] = {
    {"--formula", "1945", kWindChillInputs, WindChillAnswer},
    {"--formula", "nws", kNwsWindChillInputs, NwsWindChillAnswer},
};

}  // namespace

// The inputs and the answer function named here are the same as those in the "1945" row of
// kWindChillForms, which is what makes that form the default. Change the two places together. The
// menu screen calls WindChill and knows nothing of the forms.
const Calculator kWindChillCalculator = {
    "wind-chill",
    'W',
    false,
    [](Services& services, const CalculatorState&) { WindChill(services); },
    kWindChillInputs,
    true,
    "Usage: nimbrel calc wind-chill --temp F --wind MPH [--formula 1945|nws]\n"
    "                               [--units us|metric] [--format text|json]\n",
    "The wind chill screen's result: the still-air temperature that feels as\n"
    "cold as the air at that wind. Whole degrees and miles per hour, each to the\n"
    "nearest whole number (an exact half to the even one); speeds below 3 count\n"
    "as 3. Above 91.4 F the screen's warning goes to standard error.\n"
    "\n"
    "  --formula nws    the wind chill of the US National Weather Service and\n"
    "                   Environment Canada since 2001, 35.74 + 0.6215 T\n"
    "                   - 35.75 V^0.16 + 0.4275 T V^0.16, from the readings as\n"
    "                   given, to the nearest whole degree; above 50 F or below\n"
    "                   3 mph the index does not apply and the answer is the air\n"
    "                   temperature, as the text and JSON (applies) say. With\n"
    "                   --units metric, Environment Canada's own form, 13.12\n"
    "                   + 0.6215 T - 11.37 V^0.16 + 0.3965 T V^0.16 (C, km/h),\n"
    "                   which applies at 10 C and below and from 4.8 km/h.\n"
    "                   --formula 1945, the default, is the screen's, which the\n"
    "                   screen keeps\n"
    "  --units metric   the temperature in degrees C (F = C x 9/5 + 32) and the\n"
    "                   wind in km/h (mph = km/h / 1.609344), taken as the screen\n"
    "                   takes them; the answer in degrees C, to the nearest whole\n"
    "                   degree (halves away from zero)\n",
    "wind-chill   --temp F --wind MPH [--formula 1945|nws]",
    "wind-chill --temp 0 --wind 15 --formula nws",
    WindChillAnswer,
    kWindChillForms,
};

}  // namespace nimbrel
