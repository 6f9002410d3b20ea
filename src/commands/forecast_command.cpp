/*
 * Makes a forecast from readings given as options and writes it as text or JSON, with a printed
 * copy on request. Parse turns the words into a Request that holds each of the barometer and the
 * temperature twice: converted for the forecast rules, and as given for the JSON answer. Run finds
 * the town, composes one report, writes it to standard output and only then prints it. Town and
 * forecast lines are CP437 inside and become UTF-8 in the JSON output.
 */
#include "commands/forecast_command.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "commands/command_faults.h"
#include "commands/command_output.h"
#include "commands/command_steps.h"
#include "commands/reading_options.h"
#include "commands/shown_name.h"
#include "common/exit_status.h"
#include "console/cp437.h"
#include "console/json_writer.h"
#include "console/line_conversion.h"
#include "console/text_encoders.h"
#include "console/unit_conversions.h"
#include "figures/day_reading.h"
#include "forecast/city_file.h"
#include "forecast/forecast.h"
#include "forecast/forecast_report.h"
#include "forecast/reading_words.h"

namespace nimbrel {

namespace {

constexpr auto kOptions = std::to_array<OptionName>({
    {"--barometer", true},
    {"--trend", true},
    {"--wind", true},
    {"--sky", true},
    {"--temp", true},
    {"--units", true},
    {"--city", true},
    {"--print", false},
    {"--format", true},
});

constexpr CommandWords kWords = {
    "Usage: nimbrel forecast --barometer IN --trend rising|falling|steady --wind DIR\n"
    "                        --sky SKY --temp F [--units us|metric] [--city NAME]\n"
    "                        [--print] [--format text|json]\n",
    "The 24-hour forecast of the full-screen program, from the same readings and\n"
    "by the same rules, without a terminal.\n"
    "\n"
    "  --barometer IN   the barometer in inches of mercury, 27 to 34\n"
    "  --trend TREND    rising, falling or steady (or r, f, s), in any case\n"
    "  --wind DIR       where the wind comes from: N, S, E, W, NE, NW, SE, SW,\n"
    "                   their names (north-east), or the menu's numbers 1-8\n"
    "  --sky SKY        clear, high-clouds, low-clouds, overcast, overcast-precip,\n"
    "                   or the menu's numbers 1-5\n"
    "  --temp F         the temperature in degrees F, to the nearest whole degree\n"
    "                   (an exact half to the even one), -32768 to 32767\n"
    "  --units metric   the barometer in hPa and the temperature in degrees C:\n"
    "                   inches = hPa / 33.863865, F = C x 9/5 + 32, before the\n"
    "                   checks above (--units us, the default, takes them as given)\n"
    "  --city NAME      the town for the header; without it the town of nimb.cfg,\n"
    "                   when there is one (nothing is asked, nothing written)\n"
    "  --print          also print the copy with lp, as the screen's print choice\n"
    "                   does: then only the first rule that holds, as on the screen\n"
    "  --format FORMAT  text, the printed copy's lines without its footer (the\n"
    "                   default); or json, with units, town (null when none is\n"
    "                   known), date (YYYY-MM-DD), pressure_mb, the readings as\n"
    "                   given (the wind and the sky in the words above), rules\n"
    "                   and lines\n"
    "\n"
    "Example:\n"
    "  nimbrel forecast --barometer 30.3 --trend rising --wind N --sky high-clouds \\\n"
    "                   --temp 28 --city Reno | mail -s \"Today's forecast\" me\n",
    kOptions,
};

constexpr Reading kTemperature{"--temp", true, kFahrenheitToCelsius};

using forecast_command::AnswerFormat;
using forecast_command::Request;

constexpr auto kAnswerFormats = std::to_array<WordChoice<AnswerFormat>>(
    {{"text", AnswerFormat::kText}, {"json", AnswerFormat::kJson}});

// The barometer in inches of mercury; hectopascals become inches by the
// forecast screen's own factor, which makes them its millibars again.
Checked<ReadingValue> BarometerInches(const GivenWords& given, Units units) {
  // The false lets fractions through. The first member of the result is the inches the forecast
  // works with, the second the number as typed: 1013.25 with metric units gives about 29.92 and
  // 1013.25.
  const auto value = given.RequiredNumber("--barometer", false);
  if (!value.ok()) return value.misuse();
  if (units != Units::kMetric) return ReadingValue{*value, *value};
  return ReadingValue{ForecastScreenInchesOfMercury(static_cast<float>(*value)), *value};
}

// A menu reading by its words; a usage error naming what it takes.
template <typename Value>
Checked<Value> Word(const GivenWords& given, std::string_view option,
                    std::optional<Value> (*read)(std::string_view), std::string_view takes) {
  // A missing option and a word that `read` does not know are separate errors; the second quotes
  // the word and lists what is taken.
  const auto word = given.Required(option);
  if (!word.ok()) return word.misuse();
  const std::optional<Value> value = read(*word);
  if (!value) return Misuse{"not a " + std::string(takes) + ": '" + ShownName(*word) + "'"};
  return *value;
}

// The readings as the dialogue would take them, or the usage error when
// they do not read, or the dialogue's refusal.
std::optional<Misuse> ReadReadings(const GivenWords& given, Request& request) {
  // Read once as plain inches just to check that --barometer is there and is a number, so that
  // this error comes ahead of one about --units. The value itself is not used.
  const auto inches = BarometerInches(given, Units::kUs);
  if (!inches.ok()) return inches.misuse();
  const auto units = given.UnitsAsked();
  if (!units.ok()) return units.misuse();
  // Read again in the units asked for. It needs no check of its own, since the same word has
  // already read as a number above and the conversion adds no error.
  const auto barometer = BarometerInches(given, *units);
  const auto trend =
      Word<Trend>(given, "--trend", TrendFromWord, "trend (rising, falling or steady)");
  if (!trend.ok()) return trend.misuse();
  const auto wind =
      Word<std::int16_t>(given, "--wind", WindFromWord,
                         "wind direction (N, S, E, W, NE, NW, SE, SW, a name or 1 to 8)");
  if (!wind.ok()) return wind.misuse();
  const auto sky = Word<std::int16_t>(
      given, "--sky", SkyFromWord,
      "sky (clear, high-clouds, low-clouds, overcast, overcast-precip or 1 to 5)");
  if (!sky.ok()) return sky.misuse();
  // Gives both the Fahrenheit value for the rules and the temperature as typed, like the barometer
  // above.
  const auto fahrenheit = ReadReading(given, kTemperature, *units);
  if (!fahrenheit.ok()) return fahrenheit.misuse();

  ForecastReadings& readings = request.readings;
  // Narrowed before the range check, so the value checked is exactly the one the forecast uses.
  readings.barometer = static_cast<float>(barometer->screen);
  // Comes after every option has been read, so a misspelt --sky is reported before a barometer out
  // of range. The check is in inches whatever the units: 1013 without --units metric is refused,
  // while with it 1013 becomes about 29.91 and passes.
  if (!BarometerInRange(readings.barometer)) {
    // The false sets this apart from a usage error: the words read well, but the dialogue would
    // refuse the reading.
    return Misuse{std::string(kBarometerRefusal) +
                      " A barometer reads 27 to 34 inches of mercury (914 to 1151 hPa).",
                  false};
  }
  readings.trend = *trend;
  readings.wind_direction = *wind;
  readings.sky_condition = *sky;
  // A double outside the range of int16_t cannot be cast soundly, so any change to ReadReading
  // must keep to the -32768 to 32767 that the help promises.
  readings.temperature = static_cast<std::int16_t>(fahrenheit->screen);
  // The choice travels with the readings into ComposeReport, so --print also affects what standard
  // output shows: only the first rule that holds, as the help says.
  readings.print_choice =
      given.Flag("--print") ? PrintChoice::kPrintedCopy : PrintChoice::kScreenOnly;
  request.units = *units;
  // Kept for the JSON answer alone, which repeats the readings in the caller's own units.
  request.barometer = barometer->given;
  request.temperature = fahrenheit->given;
  return std::nullopt;
}

// The town of the city file's last entry when it is complete; none when
// there is no city file. A file that cannot be read fails the command.
// The town as the city file's reading left it, or why it could not be read.
struct CityTown {
  std::string town;
  // Empty when the command may go on, even if no town was found. Run looks at this before it uses
  // the town.
  std::string problem;
};

CityTown TownOfCityFile(FileSystem& files) {
  std::unique_ptr<OpenFile> file;
  const int failure = files.Open(kCityFileName, OpenMode::kRead, file);
  // A missing file is no problem: both members stay empty and the forecast gets a header without a
  // town. Other failures to open are reported with the file's name.
  if (failure != 0 || !file) {
    return {{},
            failure != ENOENT ? std::string(kCityFileName) + ": " + std::strerror(failure)
                              : std::string()};
  }
  const CityFileRead read = ReadCityFile(*file);
  std::string problem;
  // At most one problem is told, a failed read ahead of a malformed entry.
  if (read.read_failure != 0) {
    problem = std::string(kCityFileName) + ": " + std::strerror(read.read_failure);
  } else if (read.too_long) {
    problem = std::string(kCityFileName) + ": a field longer than " +
              std::to_string(kLongestCityField) + " bytes";
  } else if (read.cut_short) {
    problem = std::string(kCityFileName) + ": the file ends in the middle of an entry";
  }
  // An entry with an empty mark gives no town, whatever was read for it. A town may be returned
  // beside a problem, but Run then fails without using it.
  return {read.mark.empty() ? std::string() : read.town, problem};
}

std::string TextOf(FaultSink& faults, const ReportLines& report) {
  std::string text;
  for (const std::string& line : ReportCopyLines(faults, report)) text += LineText(line);
  return text;
}

// Builds the whole answer in memory, so nothing is written until it is complete. Each Begin needs
// its End in the same nesting order, or the members that follow land in the wrong object.
std::string JsonOf(const ReportLines& report, const Request& asked, const std::string& town,
                   const CalendarDate& today) {
  const ForecastReadings& readings = asked.readings;
  std::string text;
  JsonWriter json(text);
  json.BeginObject(JsonLayout::Lines(2, 0)).Key("units").String(UnitsName(asked.units));
  json.Key("town");
  // A town of blanks alone counts as unknown, by the same test that Run uses to choose the header.
  if (Trim(town).empty()) {
    json.Null();  // no town is known
  } else {
    json.Cp437String(town, LineEnds::kGlyphs);
  }
  json.Key("date").String(IsoDate(today)).Key("pressure_mb").Whole(report.millibars);
  json.Key("readings")
      .BeginObject()
      .Key("barometer")
      .Number(static_cast<float>(asked.barometer))
      .Key("trend")
      .String(TrendWord(readings.trend))
      .Key("temperature")
      .Number(static_cast<float>(asked.temperature))
      .Key("wind")
      .String(WindWord(readings.wind_direction))
      .Key("sky")
      .String(SkyWord(readings.sky_condition))
      .EndObject();
  json.Key("rules").BeginArray();
  for (const int rule : report.forecast.rules) json.Whole(rule);
  json.EndArray().Key("lines").BeginArray(JsonLayout::Lines(4, 2));
  // One screen line is a list of items; they are joined without a separator, so each line becomes
  // a single JSON string.
  for (const ForecastLine& items : report.forecast.screen) {
    std::string line;
    for (const std::string& item : items) line += item;
    json.Cp437String(line, LineEnds::kGlyphs);
  }
  json.EndArray().EndObject();
  return text + "\n";
}

CalendarDate DateOf(std::chrono::year_month_day date) {
  // The month and the day convert only to unsigned, hence the double casts. The order must stay
  // year, month, day to match CalendarDate.
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

}  // namespace

namespace forecast_command {

namespace {

Parsed<Request> RequestOf(const GivenWords& given) {
  const auto format = given.Choice<AnswerFormat>("--format", kAnswerFormats);
  if (!format.ok()) return format.misuse();
  Request request;
  request.format = *format;
  if (const auto misuse = ReadReadings(given, request)) return *misuse;
  // Left unset when the option is absent, which is what sends Run to the city file.
  if (const auto city = given.Value("--city")) request.city = std::string(*city);
  return request;
}

}  // namespace

Parsed<Request> Parse(std::span<const std::string_view> arguments) {
  return ParseWords<Request>(arguments, kWords, RequestOf);
}

int Run(const Request& request, CommandHost& host) {
  ForecastState state;
  // ComposeReport works from this state, so the data must be loaded first.
  LoadForecastData(state);
  // A town given by option keeps the city file from being opened at all. A blank one, --city " ",
  // does so too and ends in the header without a town.
  if (request.city) {
    state.city_name = Utf8ToCp437(*request.city);
  } else {
    const CityTown city = TownOfCityFile(host.CurrentFolder());
    if (!city.problem.empty()) return Failed(host, city.problem);
    state.city_name = city.town;
  }

  AbandoningFaults faults;
  const CalendarDate today = DateOf(host.Today());
  ReportLines report = ComposeReport(faults, state, request.readings, today);
  // Replaced after composing but before any output, so the text answer and the printed copy both
  // get the townless header.
  if (Trim(state.city_name).empty()) report.header = TownlessHeaderLine(today);
  // Written before printing starts, so a printer fault cannot cost the caller the forecast on
  // standard output.
  const int status = Written(host, request.format == AnswerFormat::kJson
                                       ? JsonOf(report, request, state.city_name, today)
                                       : TextOf(faults, report));
  if (request.readings.print_choice != PrintChoice::kPrintedCopy) return status;
  // The printer has its own fault sink, whose status is still at hand after a fault has abandoned
  // the copy.
  CommandPrinterFaults printer_faults(host);
  try {
    PrintForecastCopy(host.SystemPrinter(), printer_faults, report);
  } catch (const CommandAbandoned&) {
    // the copy is dropped; the message is written
  }
  // A failed write to standard output outranks the printer's status, though the copy was still
  // sent to the printer.
  return status != kDoneStatus ? status : printer_faults.status();
}

}  // namespace forecast_command

int RunForecast(std::span<const std::string_view> arguments, CommandHost& host) {
  return RunCommand(arguments, host, kWords, forecast_command::Parse, forecast_command::Run);
}

}  // namespace nimbrel
