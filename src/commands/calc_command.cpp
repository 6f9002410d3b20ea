#include "commands/calc_command.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calculators/calculations.h"
#include "calculators/calculator_screen.h"
#include "calculators/calculators.h"
#include "calculators/todays_formulas.h"
#include "commands/command_faults.h"
#include "commands/command_output.h"
#include "commands/command_run.h"
#include "commands/reading_options.h"
#include "console/json_writer.h"
#include "console/unit_conversions.h"

namespace nimbrel {

namespace {

// A member of a calculation's JSON object: its name and its value.
struct JsonMember {
  std::string_view name;
  std::variant<std::int64_t, float, bool, std::string_view> value;
};
using JsonMembers = std::vector<JsonMember>;

// What one calculation gives: the text lines and the JSON object's members.
struct Outcome {
  std::string text;
  JsonMembers members;
};

constexpr Reading kTemperature{"--temp", true, kFahrenheitToCelsius};
constexpr Reading kWindSpeed{"--wind", true, kMilesPerHourToKilometresPerHour};
constexpr Reading kDryBulb{"--dry", true, kFahrenheitToCelsius};
constexpr Reading kWetBulb{"--wet", true, kFahrenheitToCelsius};
constexpr Reading kAverage{"--average", false, kFahrenheitToCelsius};
constexpr Reading kElevation{"--elevation", false, kFeetToMetres};
// Today's formulas take real readings.
constexpr Reading kRealTemperature{"--temp", false, kFahrenheitToCelsius};
constexpr Reading kRealWindSpeed{"--wind", false, kMilesPerHourToKilometresPerHour};
constexpr Reading kHumidity{"--humidity", false, {0, 1, 1}};
constexpr Reading kDewPoint{"--dew-point", false, kFahrenheitToCelsius};

std::int16_t Whole(double value) {
  return static_cast<std::int16_t>(value);
}

void WriteValue(std::int64_t value, JsonWriter& json) {
  json.Whole(value);
}
void WriteValue(float value, JsonWriter& json) {
  json.Number(value);
}
void WriteValue(bool value, JsonWriter& json) {
  json.Bool(value);
}
void WriteValue(std::string_view value, JsonWriter& json) {
  json.String(value);
}

// The members as one JSON object on a line of its own.
std::string JsonOf(const JsonMembers& members) {
  std::string text;
  JsonWriter json(text);
  json.BeginObject();
  for (const JsonMember& member : members) {
    json.Key(member.name);
    std::visit([&](auto value) { WriteValue(value, json); }, member.value);
  }
  json.EndObject();
  return text + "\n";
}

// The readings as given, the units first, then the members that follow.
JsonMembers GivenMembers(Units units,
                         std::initializer_list<std::pair<std::string_view, double>> given,
                         std::initializer_list<JsonMember> then = {}) {
  JsonMembers members = {{"units", UnitsName(units)}};
  for (const auto& [name, value] : given) members.push_back({name, static_cast<float>(value)});
  members.insert(members.end(), then);
  return members;
}

// A result in the screen's unit as the answer gives it: in metric units to
// the nearest whole one, halves away from zero.
std::int16_t WholeAnswer(std::int16_t result, Units units, UnitConversion conversion) {
  if (units == Units::kUs) return result;
  return static_cast<std::int16_t>(MetricFromUs(ExactDecimal(result, 0), conversion, 0).units());
}

float RealAnswer(float result, Units units, UnitConversion conversion) {
  if (units == Units::kUs) return result;
  return static_cast<float>(std::round(MetricFromUs(result, conversion)));
}

std::string_view ScaleOf(Units units) {
  return units == Units::kMetric ? "C" : "F";
}

std::string_view HeightUnitOf(Units units) {
  return units == Units::kMetric ? "metres" : "feet";
}

// A real result in degrees F or feet as the answer gives it: in the units
// asked for, to the nearest whole one, halves away from zero. Beyond the
// screens' whole numbers it is too large.
std::int16_t WholeOf(double us, Units units, UnitConversion conversion) {
  const double value = std::round(units == Units::kMetric ? MetricFromUs(us, conversion) : us);
  if (!(value >= -32768 && value <= 32767)) throw CommandAbandoned{6};
  return static_cast<std::int16_t>(value);
}

// `members`, then `result`.
JsonMembers Then(JsonMembers members, JsonMember result) {
  members.push_back(result);
  return members;
}

// ---- The calculations ----

// The wind chill of 2001, where the index applies; elsewhere the air
// temperature, with a line that says so.
std::optional<Outcome> NwsWindChillOf(CommandRun& run) {
  const Units units = run.UnitsAsked();
  const auto temperature = ReadReading(run, kRealTemperature);
  const auto speed = ReadReading(run, kRealWindSpeed);
  if (!temperature || !speed) return std::nullopt;
  const auto chill = NwsWindChill(temperature->screen, speed->screen);
  const std::int16_t answer =
      WholeOf(chill.value_or(temperature->screen), units, kFahrenheitToCelsius);
  std::string text = ResultText(WindChillLine(answer, ScaleOf(units)));
  if (!chill) {
    const std::string limits = units == Units::kMetric
                                   ? "above 10 " + std::string(kDegreeSign) + "C or below 4.8 km/h"
                                   : "above 50 " + std::string(kDegreeSign) + "F or below 3 mph";
    text += ResultText(
        std::array{"The index does not apply " + limits + ": this is the air temperature."});
  }
  return Outcome{text, GivenMembers(units, {{"temp", temperature->given}, {"wind", speed->given}},
                                    {{"formula", std::string_view("nws")},
                                     {"wind_chill", std::int64_t{answer}},
                                     {"applies", chill.has_value()}})};
}

constexpr auto kWindChillFormulas = std::to_array<std::string_view>({"1945", "nws"});

std::optional<Outcome> WindChillOf(CommandRun& run, CommandHost& host) {
  if (run.Choice("--formula", kWindChillFormulas) == 1) return NwsWindChillOf(run);
  if (run.failed()) return std::nullopt;
  const Units units = run.UnitsAsked();
  const auto temperature = ReadReading(run, kTemperature);
  const auto speed = ReadReading(run, kWindSpeed);
  if (!temperature || !speed) return std::nullopt;
  AbandoningFaults faults;
  const std::int16_t chill =
      WindChillFactor(faults, Whole(temperature->screen), Whole(speed->screen));
  if (const auto warning = WindChillWarning(Whole(temperature->screen))) {
    host.Complain("nimbrel: " + ResultText(std::array{std::string(*warning)}));
  }
  const std::int16_t answer = WholeAnswer(chill, units, kFahrenheitToCelsius);
  return Outcome{ResultText(WindChillLine(answer, ScaleOf(units))),
                 GivenMembers(units, {{"temp", temperature->given}, {"wind", speed->given}},
                              {{"wind_chill", std::int64_t{answer}}})};
}

// The one temperature a conversion takes, given after the calculator's name.
std::optional<std::int16_t> GivenDegrees(CommandRun& run) {
  const auto operands = run.operands();
  if (operands.size() != 1) {
    run.Misuse(operands.empty() ? "missing the temperature to convert"
                                : "unexpected argument '" + std::string(operands[1]) + "'");
    return std::nullopt;
  }
  const auto degrees = run.Number("the temperature", operands[0], true);
  if (!degrees) return std::nullopt;
  return Whole(*degrees);
}

std::optional<Outcome> Converted(CommandRun& run, Conversion conversion,
                                 std::string_view given_name, std::string_view result_name) {
  const auto given = GivenDegrees(run);
  if (!given) return std::nullopt;
  AbandoningFaults faults;
  const std::int16_t result = ConvertedTemperature(faults, conversion, *given);
  return Outcome{ResultText(ConversionLine(conversion, *given, result)),
                 {{given_name, std::int64_t{*given}}, {result_name, std::int64_t{result}}}};
}

std::optional<Outcome> CelsiusToFahrenheitOf(CommandRun& run, CommandHost&) {
  return Converted(run, Conversion::kCelsiusToFahrenheit, "celsius", "fahrenheit");
}

std::optional<Outcome> FahrenheitToCelsiusOf(CommandRun& run, CommandHost&) {
  return Converted(run, Conversion::kFahrenheitToCelsius, "fahrenheit", "celsius");
}

// The dry and wet bulb as the screen takes them and as given, refused in
// the screen's words as the screen refuses them.
struct GivenBulbs {
  BulbReadings readings;
  JsonMembers members;
};

std::optional<GivenBulbs> Bulbs(CommandRun& run, const BulbRefusals& refusals) {
  const auto dry = ReadReading(run, kDryBulb);
  const auto wet = ReadReading(run, kWetBulb);
  if (!dry || !wet) return std::nullopt;
  const BulbReadings readings{Whole(dry->screen), Whole(wet->screen)};
  if (const auto refusal = BulbRefusal(readings, refusals)) {
    run.Refuse(*refusal);
    return std::nullopt;
  }
  return GivenBulbs{readings,
                    GivenMembers(run.UnitsAsked(), {{"dry", dry->given}, {"wet", wet->given}})};
}

// The relative humidity in percent, refused above 100 and below 0, or at 0
// too where a humidity of nothing has no answer.
std::optional<ReadingValue> Humidity(CommandRun& run, bool above_nothing) {
  const auto humidity = ReadReading(run, kHumidity);
  if (!humidity) return std::nullopt;
  if (humidity->screen > 100 || humidity->screen < 0 || (above_nothing && humidity->screen == 0)) {
    run.Refuse(std::string("The relative humidity must be ") +
               (above_nothing ? "above 0" : "0 or more") + " and at most 100 percent.");
    return std::nullopt;
  }
  return humidity;
}

std::optional<Outcome> HeatIndexOf(CommandRun& run, CommandHost&) {
  const Units units = run.UnitsAsked();
  const auto temperature = ReadReading(run, kRealTemperature);
  const auto humidity = Humidity(run, false);
  if (!temperature || !humidity) return std::nullopt;
  const std::int16_t answer =
      WholeOf(HeatIndex(temperature->screen, humidity->screen), units, kFahrenheitToCelsius);
  return Outcome{ResultText(HeatIndexLine(answer, ScaleOf(units))),
                 GivenMembers(units, {{"temp", temperature->given}, {"humidity", humidity->given}},
                              {{"heat_index", std::int64_t{answer}}})};
}

// A calculator given its readings one of two ways: whether it was given
// either of `these`. Both ways at once is a usage error.
using ReadingPair = std::array<std::string_view, 2>;
bool GivenAs(CommandRun& run, ReadingPair these, ReadingPair those) {
  const auto given = [&](ReadingPair pair) { return run.Value(pair[0]) || run.Value(pair[1]); };
  const bool chosen = given(these);
  if (chosen && given(those)) {
    run.Misuse("give " + std::string(these[0]) + " and " + std::string(these[1]) + ", or " +
               std::string(those[0]) + " and " + std::string(those[1]));
  }
  return chosen;
}

constexpr ReadingPair kBulbReadings = {"--dry", "--wet"};

// The temperature in degrees C and the humidity the dew point is worked out
// from, and their members as given.
struct DewPointReadings {
  double celsius;
  double humidity;
  JsonMembers members;
};

std::optional<DewPointReadings> DewPointFrom(CommandRun& run) {
  const Units units = run.UnitsAsked();
  if (GivenAs(run, kBulbReadings, {"--temp", "--humidity"})) {
    if (run.failed()) return std::nullopt;
    const auto bulbs = Bulbs(run, kHumidityRefusals);
    if (!bulbs) return std::nullopt;
    CalculatorState state;
    LoadHumidityTable(state);
    const int percent = HumidityPercent(state.humidity_table, bulbs->readings);
    return DewPointReadings{MetricFromUs(bulbs->readings.air, kFahrenheitToCelsius),
                            static_cast<double>(percent),
                            Then(bulbs->members, {"humidity", std::int64_t{percent}})};
  }
  const auto temperature = ReadReading(run, kRealTemperature);
  const auto humidity = Humidity(run, true);
  if (!temperature || !humidity || run.failed()) return std::nullopt;
  const double celsius = units == Units::kMetric
                             ? temperature->given
                             : MetricFromUs(temperature->screen, kFahrenheitToCelsius);
  return DewPointReadings{
      celsius, humidity->screen,
      GivenMembers(units, {{"temp", temperature->given}, {"humidity", humidity->given}})};
}

std::optional<Outcome> DewPointOf(CommandRun& run, CommandHost&) {
  const Units units = run.UnitsAsked();
  const auto readings = DewPointFrom(run);
  if (!readings) return std::nullopt;
  const double celsius = DewPointCelsius(readings->celsius, readings->humidity);
  const double shown =
      units == Units::kMetric ? celsius : UsFromMetric(celsius, kFahrenheitToCelsius);
  const double tenths = std::round(shown * 10) / 10;
  if (!(std::abs(tenths) <= 32767)) throw CommandAbandoned{6};
  const auto answer = static_cast<float>(tenths);
  return Outcome{ResultText(DewPointLine(answer, ScaleOf(units))),
                 Then(readings->members, {"dew_point", answer})};
}

// The cloud base by the pilots' rule, from the temperature and the dew point.
std::optional<Outcome> CloudBaseFromDewPointOf(CommandRun& run) {
  const Units units = run.UnitsAsked();
  const auto temperature = ReadReading(run, kRealTemperature);
  const auto dew_point = ReadReading(run, kDewPoint);
  if (!temperature || !dew_point) return std::nullopt;
  if (dew_point->screen > temperature->screen) {
    run.Refuse("The dew point cannot be above the temperature.");
    return std::nullopt;
  }
  const std::int16_t height =
      WholeOf(CloudBaseFromDewPoint(temperature->screen, dew_point->screen), units, kFeetToMetres);
  return Outcome{
      ResultText(CloudBaseLine(height, HeightUnitOf(units))),
      GivenMembers(units, {{"temp", temperature->given}, {"dew_point", dew_point->given}},
                   {{"cloud_base", std::int64_t{height}}})};
}

std::optional<Outcome> HumidityOf(CommandRun& run, CommandHost&) {
  const auto bulbs = Bulbs(run, kHumidityRefusals);
  if (!bulbs) return std::nullopt;
  CalculatorState state;
  LoadHumidityTable(state);
  const int percent = HumidityPercent(state.humidity_table, bulbs->readings);
  return Outcome{ResultText(HumidityLine(percent)),
                 Then(bulbs->members, {"humidity", std::int64_t{percent}})};
}

std::optional<Outcome> CloudBaseOf(CommandRun& run, CommandHost&) {
  const bool from_dew_point = GivenAs(run, {"--temp", "--dew-point"}, kBulbReadings);
  if (run.failed()) return std::nullopt;
  if (from_dew_point) return CloudBaseFromDewPointOf(run);
  const Units units = run.UnitsAsked();
  const auto bulbs = Bulbs(run, kCloudBaseRefusals);
  if (!bulbs) return std::nullopt;
  AbandoningFaults faults;
  const std::int16_t height =
      WholeAnswer(CloudBaseFeet(faults, bulbs->readings), units, kFeetToMetres);
  return Outcome{ResultText(CloudBaseLine(height, HeightUnitOf(units))),
                 Then(bulbs->members, {"cloud_base", std::int64_t{height}})};
}

std::optional<Outcome> SnowLevelOf(CommandRun& run, CommandHost&) {
  const Units units = run.UnitsAsked();
  const auto average = ReadReading(run, kAverage);
  const auto elevation = ReadReading(run, kElevation);
  if (!average || !elevation) return std::nullopt;
  const SnowReadings readings{static_cast<float>(average->screen), run.Flag("--above-clouds"),
                              static_cast<float>(elevation->screen)};
  if (const auto refusal = AverageRefusal(readings.average_temperature)) {
    run.Refuse(*refusal);
    return std::nullopt;
  }
  AbandoningFaults faults;
  const SnowLevels levels = SnowLevelFeet(faults, readings);
  const float above_sea = RealAnswer(levels.above_sea, units, kFeetToMetres);
  const float above_elevation = RealAnswer(levels.above_elevation, units, kFeetToMetres);
  return Outcome{ResultText(SnowAboveSeaLine(above_sea, HeightUnitOf(units))) +
                     ResultText(SnowAboveElevationLine(above_elevation, HeightUnitOf(units))),
                 GivenMembers(units, {{"average", average->given}, {"elevation", elevation->given}},
                              {{"above_clouds", readings.above_clouds},
                               {"above_sea_level", above_sea},
                               {"above_elevation", above_elevation}})};
}

// ---- The table of calculators ----

constexpr auto kConversionOptions = std::to_array<OptionName>({{"--format", true}});
constexpr auto kBulbOptions = std::to_array<OptionName>(
    {{"--dry", true}, {"--wet", true}, {"--units", true}, {"--format", true}});
constexpr auto kSnowOptions = std::to_array<OptionName>({{"--average", true},
                                                         {"--elevation", true},
                                                         {"--above-clouds", false},
                                                         {"--units", true},
                                                         {"--format", true}});
constexpr auto kWindChillOptions = std::to_array<OptionName>({{"--temp", true},
                                                              {"--wind", true},
                                                              {"--formula", true},
                                                              {"--units", true},
                                                              {"--format", true}});
constexpr auto kCloudBaseOptions = std::to_array<OptionName>({{"--dry", true},
                                                              {"--wet", true},
                                                              {"--temp", true},
                                                              {"--dew-point", true},
                                                              {"--units", true},
                                                              {"--format", true}});
constexpr auto kHeatIndexOptions = std::to_array<OptionName>(
    {{"--temp", true}, {"--humidity", true}, {"--units", true}, {"--format", true}});
constexpr auto kDewPointOptions = std::to_array<OptionName>({{"--temp", true},
                                                             {"--humidity", true},
                                                             {"--dry", true},
                                                             {"--wet", true},
                                                             {"--units", true},
                                                             {"--format", true}});

constexpr std::string_view kFormatHelp =
    "  --format FORMAT  text, the screen's result line (the default); or json,\n"
    "                   the units, the readings as given and the result as numbers\n";

struct Calculator {
  std::string_view name;
  CommandWords words;
  std::optional<Outcome> (*run)(CommandRun&, CommandHost&);
};

const auto kCalculators = std::to_array<Calculator>({
    {"wind-chill",
     {"Usage: nimbrel calc wind-chill --temp F --wind MPH [--formula 1945|nws]\n"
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
      "                   temperature, as the text and JSON (applies) say.\n"
      "                   --formula 1945, the default, is the screen's, which the\n"
      "                   screen keeps\n"
      "  --units metric   the temperature in degrees C (F = C x 9/5 + 32) and the\n"
      "                   wind in km/h (mph = km/h / 1.609344), taken as the screen\n"
      "                   takes them; the answer in degrees C, to the nearest whole\n"
      "                   degree (halves away from zero)\n",
      kWindChillOptions},
     WindChillOf},
    {"c-to-f",
     {"Usage: nimbrel calc c-to-f DEGREES [--format text|json]\n",
      "Degrees Celsius in Fahrenheit, as the screen gives them: the whole degree\n"
      "at or below the exact value. Give a negative number as it is: c-to-f -40.\n",
      kConversionOptions, true},
     CelsiusToFahrenheitOf},
    {"f-to-c",
     {"Usage: nimbrel calc f-to-c DEGREES [--format text|json]\n",
      "Degrees Fahrenheit in Celsius, as the screen gives them: the whole degree\n"
      "at or below the exact value.\n",
      kConversionOptions, true},
     FahrenheitToCelsiusOf},
    {"humidity",
     {"Usage: nimbrel calc humidity --dry F --wet F [--units us|metric]\n"
      "                             [--format text|json]\n",
      "Relative humidity from a psychrometer: the air (dry bulb) and the wet bulb\n"
      "in whole degrees F, the air 33 to 120, the wet bulb 33 up to the air.\n"
      "\n"
      "  --units metric   both in degrees C (F = C x 9/5 + 32)\n",
      kBulbOptions},
     HumidityOf},
    {"cloud-base",
     {"Usage: nimbrel calc cloud-base --dry F --wet F [--units us|metric]\n"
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
      kCloudBaseOptions},
     CloudBaseOf},
    {"snow-level",
     {"Usage: nimbrel calc snow-level --average F --elevation FT [--above-clouds]\n"
      "                               [--units us|metric] [--format text|json]\n",
      "Where the snow begins on the mountains around: the snow level above sea\n"
      "level and above your elevation, in feet, from today's average temperature\n"
      "(above 32 F) and your elevation in feet.\n"
      "\n"
      "  --above-clouds   the snow level is above the clouds (the screen's y)\n"
      "  --units metric   the average in degrees C (F = C x 9/5 + 32) and the\n"
      "                   elevation in metres (feet = metres / 0.3048); the levels in\n"
      "                   metres, to the nearest whole metre (halves away from zero)\n",
      kSnowOptions},
     SnowLevelOf},
    {"heat-index",
     {"Usage: nimbrel calc heat-index --temp F --humidity PERCENT [--units us|metric]\n"
      "                               [--format text|json]\n",
      "The heat index of the US National Weather Service: how hot the air feels\n"
      "for its relative humidity (0 to 100 percent). Steadman's simple formula,\n"
      "0.5 x (T + 61 + 1.2 (T - 68) + 0.094 RH); where its mean with T is 80 F or\n"
      "more, the Rothfusz regression with its adjustments for humidity below 13\n"
      "percent at 80 to 112 F and above 85 percent at 80 to 87 F. To the nearest\n"
      "whole degree. No screen has it.\n"
      "\n"
      "  --units metric   the temperature and the answer in degrees C\n",
      kHeatIndexOptions},
     HeatIndexOf},
    {"dew-point",
     {"Usage: nimbrel calc dew-point --temp F --humidity PERCENT [--units us|metric]\n"
      "                              [--format text|json]\n"
      "       nimbrel calc dew-point --dry F --wet F [--units us|metric]\n"
      "                              [--format text|json]\n",
      "The dew point, by the Magnus formula with the coefficients of Alduchov and\n"
      "Eskridge (17.625, 243.04 C), to a tenth of a degree: from the temperature\n"
      "and the relative humidity (above 0, up to 100 percent), or from the dry\n"
      "and wet bulb, whose humidity is the humidity screen's, with its limits.\n"
      "No screen has it.\n"
      "\n"
      "  --units metric   the temperatures and the answer in degrees C\n",
      kDewPointOptions},
     DewPointOf},
});

constexpr std::string_view kUsage =
    "Usage: nimbrel calc wind-chill|c-to-f|f-to-c|humidity|cloud-base|snow-level\n"
    "                    |heat-index|dew-point [OPTION]...\n";

constexpr std::string_view kHelp =
    "The five calculators of the full-screen program, each giving the result its\n"
    "screen shows, and the formulas weather services use today beside them (the\n"
    "screens keep theirs; nimbrel calc NAME --help tells more):\n"
    "  wind-chill   --temp F --wind MPH [--formula 1945|nws]\n"
    "  c-to-f C     Celsius to Fahrenheit\n"
    "  f-to-c F     Fahrenheit to Celsius\n"
    "  humidity     --dry F --wet F\n"
    "  cloud-base   --dry F --wet F, or --temp F --dew-point F\n"
    "  snow-level   --average F --elevation FT [--above-clouds]\n"
    "  heat-index   --temp F --humidity PERCENT\n"
    "  dew-point    --temp F --humidity PERCENT, or --dry F --wet F\n"
    "\n"
    "A reading the screen would refuse gives its words and status 2; a result\n"
    "too large for the screen's numbers gives status 1.\n"
    "\n"
    "Examples:\n"
    "  nimbrel calc wind-chill --temp 20 --wind 20\n"
    "  nimbrel calc wind-chill --temp 0 --wind 15 --formula nws\n"
    "  nimbrel calc c-to-f -40\n"
    "  nimbrel calc heat-index --temp 90 --humidity 60\n"
    "  nimbrel calc dew-point --temp 20 --humidity 50 --units metric\n"
    "  nimbrel calc cloud-base --temp 70 --dew-point 56 --format json\n"
    "  nimbrel calc snow-level --average 50 --elevation 1500 --format json\n";

int Calculate(const Calculator& calculator, std::span<const std::string_view> arguments,
              CommandHost& host) {
  const CommandWords& words = calculator.words;
  const std::string help = std::string(words.help) + std::string(kFormatHelp);
  const CommandWords with_format{words.usage, help, words.options, words.takes_operands};
  CommandRun run(arguments, with_format, host);
  if (run.help()) return run.Help();
  const bool json = run.Choice("--format", kFormatChoices) == 1;
  if (run.failed()) return run.status();
  try {
    const auto outcome = calculator.run(run, host);
    if (!outcome) return run.status();
    return run.Finish(json ? JsonOf(outcome->members) : outcome->text);
  } catch (const CommandAbandoned&) {
    run.Fail("the result is too large");
    return run.status();
  }
}

}  // namespace

int RunCalc(std::span<const std::string_view> arguments, CommandHost& host) {
  const CommandWords words{kUsage, kHelp, {}};
  const std::string_view name = arguments.empty() ? "" : arguments[0];
  const auto* calculator = std::find_if(kCalculators.begin(), kCalculators.end(),
                                        [&](const Calculator& c) { return c.name == name; });
  if (calculator != kCalculators.end()) return Calculate(*calculator, arguments.subspan(1), host);
  CommandRun run({}, words, host);
  if (name == "--help" || name == "-h") return run.Help();
  run.Misuse(name.empty() ? "calc needs a calculator's name"
                          : "unknown calculator '" + std::string(name) + "'");
  return run.status();
}

}  // namespace nimbrel
