// Height of the cloud base: the spread between the air and wet-bulb
// temperatures at 4.4 degrees F per 1000 feet, and the kind of cloud found there.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

#include "calculators/bulb_readings.h"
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

constexpr float kFeetPerUnit = 1000.0f;
// A float, so it widens to about 4.4000001 in CloudBaseFeet. CloudBaseFromDewPoint has its own
// double 4.4, and the two rules can differ in the last digits.
constexpr float kSpreadPerUnit = 4.4f;  // degrees F of spread per 1000 feet

// The kinds of cloud by height, lowest first: the first band the base lies
// below names it.
struct CloudBand {
  // An int because the last bound, 32768, is one more than a std::int16_t can hold.
  int below_feet;
  std::string_view line;
};

// Keep the bounds rising and the last one at 32768: each std::int16_t height then falls below some
// band, which CloudKind relies on.
constexpr CloudBand kCloudBands[] = {
    {10, "                   You are in fog, have fun driving to work!"},
    {6500, "                   These are known as Stratus, (or low) clouds."},
    {32768, "                   These are known as Alto, (or middle) clouds."},
};

// A refused reading's words below a blank row; the screen then starts over.
void Refuse(Console& console, std::string_view words) {
  PrintBlankRows(console, 1);
  RefusedAnswerNotice(console, words);
}

// Draws the screen and asks for both temperatures; nothing when one is refused.
std::optional<BulbReadings> AskBulbReadings(Console& console) {
  console.ClearScreen();
  TitleFrame(console);
  console.SetColor(color::kBlack);
  PrintBlankRows(console, 1);
  console.PrintText("                             Height to the Clouds", Ending::kNewLine);
  PrintBlankRows(console, 3);
  console.SetColor(color::kBlue);
  const auto air =
      console.PromptInput<std::int16_t>("                        Enter the air temp. (deg F) ");
  PrintBlankRows(console, 1);
  // The air is checked before the wet bulb is asked for, so a refused air temperature starts the
  // screen over without a second question.
  if (auto refusal = AirRefusal(air, kCloudBaseRefusals)) {
    Refuse(console, *refusal);
    return std::nullopt;
  }
  const auto wet = console.PromptInput<std::int16_t>(
      "                        Enter the wet-bulb temp. (deg F) ");
  const BulbReadings readings{air, wet};
  // This check takes both readings, so it has to wait until the wet bulb is in.
  if (auto refusal = WetBulbRefusal(readings, kCloudBaseRefusals)) {
    Refuse(console, *refusal);
    return std::nullopt;
  }
  return readings;
}

}  // namespace

// The screen and CloudBaseAnswer both pass these words to the checks, so a refusal reads the same
// on the menu and on the command line.
const BulbRefusals kCloudBaseRefusals = {
    "                The temperature must lie between 33 and 120 degrees !!!",
    "                      That simply can't be, recheck your data.",
    "              The temperature must be above freezing to be accurate",
};

// The rule of the screen, in feet. The readings must have passed the bulb checks: with the air at
// most 120 and the wet bulb at least 33 the spread is at most 87 degrees, about 19773 feet, which
// fits the result.
std::int16_t CloudBaseFeet(FaultSink& faults, BulbReadings readings) {
  const int spread = readings.air - readings.wet;
  return StoreWhole(faults, spread * double{kFeetPerUnit} / kSpreadPerUnit,
                    location::kCloudBaseHeight);
}

// The height in feet, not yet rounded, so that WholeAnswerOf can convert it and round once. For 70
// and 56 degrees the spread is 14, and 14 x 1000 / 4.4 gives about 3181.8 feet.
double CloudBaseFromDewPoint(double temperature, double dew_point) {
  constexpr double kSpreadPerThousandFeet = 4.4;  // degrees F, in double precision
  return (temperature - dew_point) * 1000 / kSpreadPerThousandFeet;
}

// CloudBase passes the height alone and takes the unit from the declaration's default; the command
// line's answers name feet or metres themselves.
ResultLine CloudBaseLine(std::int16_t height, std::string_view unit) {
  return {"                   The cloud base is", FormatWhole(height),
          std::string(unit) + " above the ground."};
}

// Takes feet, never metres, since the bands are in feet. A bound belongs to the band above it: 9
// is fog, 10 is already Stratus and 6500 is Alto.
std::string_view CloudKind(std::int16_t feet) {
  const auto* band = std::find_if(std::begin(kCloudBands), std::end(kCloudBands),
                                  [&](const CloudBand& b) { return feet < b.below_feet; });
  // Dereferenced without a test for the end, because the last band takes in whatever height the
  // parameter can hold.
  return band->line;
}

// Asks again until both readings pass; the loop has no other way out, so the optional is filled
// when it is read below.
void CloudBase(Services& services) {
  Console& console = services.console;
  auto readings = AskBulbReadings(console);
  while (!readings) readings = AskBulbReadings(console);
  const std::int16_t feet = CloudBaseFeet(services.faults, *readings);

  PrintBlankRows(console, 2);
  PrintItems(console, CloudBaseLine(feet));
  PrintBlankRows(console, 1);
  console.PrintText(CloudKind(feet), Ending::kNewLine);
  ReturnToMenuPrompt(console);
}

namespace {

// The readings come in the order of kBulbInputs, dry then wet, and in degrees F whatever the
// units. Both inputs are whole numbers, so the casts drop no fraction.
CalculatorAnswer CloudBaseAnswer(FaultSink& faults, const CalculatorState&,
                                 CalculatorReadings readings, Units units) {
  const BulbReadings bulbs{static_cast<std::int16_t>(readings[0]),
                           static_cast<std::int16_t>(readings[1])};
  if (const auto refusal = BulbRefusal(bulbs, kCloudBaseRefusals)) return Refused(*refusal);
  // The height is made whole in feet first and converted after, so the metres come from the same
  // number of feet the screen shows.
  const std::int16_t height = WholeAnswer(CloudBaseFeet(faults, bulbs), units, kFeetToMetres);
  return {std::nullopt,
          {CloudBaseLine(height, units == Units::kMetric ? "metres" : "feet")},
          {{"cloud_base", std::int64_t{height}}},
          std::nullopt};
}

// The empty word means that giving --dew-point at all chooses this form.
constexpr CalculatorForm kCloudBaseForms[] = {
    {"--dew-point", "", kDewPointSpreadInputs, CloudBaseFromDewPointAnswer},
};

}  // namespace

// Refuses only a dew point above the temperature; equal readings give a height of 0. No range is
// checked here, so a spread of 145 degrees makes 32955 feet, more than a std::int16_t holds, and
// WholeAnswerOf raises it to the faults.
CalculatorAnswer CloudBaseFromDewPointAnswer(FaultSink& faults, const CalculatorState&,
                                             CalculatorReadings readings, Units units) {
  if (readings[1] > readings[0]) return Refused("The dew point cannot be above the temperature.");
  const std::int16_t height = WholeAnswerOf(faults, CloudBaseFromDewPoint(readings[0], readings[1]),
                                            units, kFeetToMetres, location::kCloudBaseFromDewPoint);
  return {std::nullopt,
          {CloudBaseLine(height, units == Units::kMetric ? "metres" : "feet")},
          {{"cloud_base", std::int64_t{height}}},
          std::nullopt};
}

// The lambda is there because CloudBase takes no state, while the row's screen pointer passes one.
const Calculator kCloudBaseCalculator = {
    "cloud-base",
    'H',
    false,
    [](Services& services, const CalculatorState&) { CloudBase(services); },
    kBulbInputs,
    true,
    "Usage: nimbrel calc cloud-base --dry F --wet F [--units us|metric]\n"
    "                               [--format text|json]\n"
    "       nimbrel calc cloud-base --temp F --dew-point F [--units us|metric]\n"
    "                               [--format text|json]\n",
    "The height of the cloud base above the ground, in feet, from the air (dry\n"
    "bulb) and the wet bulb in whole degrees F, the air 33 to 120, the wet bulb\n"
    "33 up to the air: the screen's rule, which the screen keeps.\n"
    "\n"
    "  --temp, --dew-point  the temperature and the dew point instead: their\n"
    "                   spread x 1000 / 4.4 feet, the rule pilots use, to the\n"
    "                   nearest whole foot; the dew point at most the temperature\n"
    "  --units metric   both in degrees C (F = C x 9/5 + 32); the answer in metres,\n"
    "                   to the nearest whole metre (halves away from zero)\n",
    "cloud-base   --dry F --wet F, or --temp F --dew-point F",
    "cloud-base --temp 70 --dew-point 56",
    CloudBaseAnswer,
    kCloudBaseForms,
};

}  // namespace nimbrel
