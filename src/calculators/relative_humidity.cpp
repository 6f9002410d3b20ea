// Relative humidity from a psychrometer reading: an empirical curve in the
// wet-bulb depression, its coefficients read from the humidity table and
// interpolated between the rows that bracket the air temperature.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "calculators/bulb_readings.h"
#include "calculators/calculations.h"
#include "calculators/calculator_screen.h"
#include "calculators/calculator_table.h"
#include "calculators/calculators.h"
#include "common/shared_screens.h"
#include "console/colors.h"
#include "console/number_format.h"

namespace nimbrel {

namespace {

constexpr int kDegreesPerRow = 5;
// DewPointOfBulbsAnswer relies on this being above 0, since it passes the percent on to a
// logarithm.
constexpr int kLowestHumidity = 1;
constexpr int kHighestHumidity = 100;

// Draws the screen and asks for both temperatures; nothing when one is refused.
std::optional<BulbReadings> AskBulbReadings(Console& console) {
  console.ClearScreen();
  TitleFrame(console);
  PrintBlankRows(console, 3);
  const auto air =
      console.PromptInput<std::int16_t>("                     Enter air temp (deg F.) ");
  if (auto refusal = AirRefusal(air, kHumidityRefusals)) {
    console.PrintText(*refusal, Ending::kNewLine);
    // Holds the words on the screen; without it the next round of the loop in RelativeHumidity
    // would clear them at once.
    console.Pause(2);
    return std::nullopt;
  }
  PrintBlankRows(console, 1);
  const auto wet =
      console.PromptInput<std::int16_t>("                     Enter wet bulb temp. (deg. F.) ");
  const BulbReadings readings{air, wet};
  if (auto refusal = WetBulbRefusal(readings, kHumidityRefusals)) {
    PrintBlankRows(console, 1);
    RefusedAnswerNotice(console, *refusal, BellAt::kAfterText, /*blank_rows_after=*/1);
    return std::nullopt;
  }
  return readings;
}

// Goes from the lower row's value towards the upper one by fifths. At 72 degrees, 2 past the row
// for 70, the quadratic goes from .04444 towards .0358 and comes to about .04098.
float Interpolate(float low, float high, int degrees_past_row) {
  return static_cast<float>(low + (double{high} - low) * degrees_past_row / kDegreesPerRow);
}

// The curve for the air temperature: its own row when it has one, else a
// straight line between the rows on either side.
HumidityCoefficients CurveFor(const HumidityTable& table, int air) {
  // The air must lie from 0 to 120 degrees, which callers see to by checking the readings first;
  // nothing here guards the index.
  const int row = air / kDegreesPerRow;
  const int degrees_past_row = air - kDegreesPerRow * row;
  // More than a shortcut: 120 degrees is row 24, the last, and going on would read a row 25 that
  // the table does not have.
  if (degrees_past_row == 0) return table[row];
  const HumidityCoefficients& low = table[row];
  const HumidityCoefficients& high = table[row + 1];
  return {Interpolate(low.quadratic, high.quadratic, degrees_past_row),
          Interpolate(low.linear, high.linear, degrees_past_row),
          Interpolate(low.correction, high.correction, degrees_past_row)};
}

}  // namespace

const BulbRefusals kHumidityRefusals = {
    "           The temp. must lie between 33 and 120 Degrees F.!",
    "                    Hey that's impossible, read them again.",
    "           The temperature must be above freezing to be accurate",
};

// Rounded half up and kept within 1 to 100.
int HumidityPercent(const HumidityTable& table, BulbReadings readings) {
  const HumidityCoefficients curve = CurveFor(table, readings.air);
  const int depression = readings.air - readings.wet;
  // For an air of 70 and a wet bulb of 60 the depression is 10, and row 14 gives 4.444 - 49.33 -
  // .11 + 100, about 55.
  const auto humidity =
      static_cast<float>(double{curve.quadratic} * depression * depression -
                         double{curve.linear} * depression + curve.correction + 100.0);
  const auto percent = static_cast<int>(std::floor(humidity + 0.5));
  // The curve can overshoot both ends. At 75 degrees with no depression it gives 100.52, which
  // rounds to 101 and is cut to 100; at 50 degrees with the wet bulb at 33 it rounds to 0 and is
  // raised to 1.
  return std::clamp(percent, kLowestHumidity, kHighestHumidity);
}

ResultLine HumidityLine(int percent) {
  return {"                     Relative humidity =", FormatWhole(percent), "percent"};
}

// LoadHumidityTable must have filled the table before this runs: with its coefficients still zero,
// every pair of readings would come out as 100 percent.
void RelativeHumidity(Services& services, const CalculatorState& state) {
  Console& console = services.console;
  auto readings = AskBulbReadings(console);
  while (!readings) readings = AskBulbReadings(console);
  const int percent = HumidityPercent(state.humidity_table, *readings);

  PrintBlankRows(console, 1);
  console.SetColor(color::kRed);
  PrintItems(console, HumidityLine(percent));
  ReturnToMenuPrompt(console);
}

namespace {

// The faults go unused because the percent stays within 1 to 100, and the units because a
// percentage is the same in both.
CalculatorAnswer HumidityAnswer(FaultSink&, const CalculatorState& state,
                                CalculatorReadings readings, Units) {
  const BulbReadings bulbs{static_cast<std::int16_t>(readings[0]),
                           static_cast<std::int16_t>(readings[1])};
  if (const auto refusal = BulbRefusal(bulbs, kHumidityRefusals)) return Refused(*refusal);
  const int percent = HumidityPercent(state.humidity_table, bulbs);
  return {
      std::nullopt, {HumidityLine(percent)}, {{"humidity", std::int64_t{percent}}}, std::nullopt};
}

}  // namespace

// It takes units for the readings' sake alone. RelativeHumidity already has the signature of the
// row's screen pointer, so it needs no wrapper.
const Calculator kHumidityCalculator = {
    "humidity",
    'R',
    false,
    RelativeHumidity,
    kBulbInputs,
    true,
    "Usage: nimbrel calc humidity --dry F --wet F [--units us|metric]\n"
    "                             [--format text|json]\n",
    "Relative humidity from a psychrometer: the air (dry bulb) and the wet bulb\n"
    "in whole degrees F, the air 33 to 120, the wet bulb 33 up to the air.\n"
    "\n"
    "  --units metric   both in degrees C (F = C x 9/5 + 32)\n",
    "humidity     --dry F --wet F",
    "humidity --dry 70 --wet 60",
    HumidityAnswer,
};

}  // namespace nimbrel
