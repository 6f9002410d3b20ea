/*
 * Turns the words of the add command into one day's readings and appends that day to the diary as
 * a stored line. Parsing checks the options and converts the readings to the diary's units before
 * any file is touched; a bad value ends it with a usage error. Running then puts the day through
 * the storing rules, adds the line, and reports any records that stop the listings. With --verbose
 * the line is written out last, after the diary has it.
 */
#include "commands/add_command.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "commands/command_steps.h"
#include "commands/day_options.h"
#include "commands/diary_lines.h"
#include "commands/text_output.h"
#include "common/exit_status.h"
#include "diary_file/record_line.h"
#include "figures/figure_units.h"
#include "station_data/station_day.h"

namespace nimbrel {

namespace {

constexpr std::string_view kUsage =
    "Usage: nimbrel add --date YYYY-MM-DD [--high F] [--low F] [--barometer IN]\n"
    "                   [--dry-bulb F] [--wet-bulb F] [--precip IN|T] [--snow y|n]\n"
    "                   [--units us|metric] [--year-digits 4] [--verbose]\n"
    "                   [--file PATH]\n";

constexpr std::string_view kHelp =
    "Adds one day to the end of the diary, stored as the add screen stores the\n"
    "same answers typed: an option left out is an empty answer, with the add\n"
    "screen's defaults (\"--\" for no high, \"-----\" for no barometer, \"moot\"\n"
    "for both bulbs below freezing); no --precip is no reading (\"--\"), and\n"
    "--precip 0 a dry day (\"0.0\").\n"
    "\n"
    "  --date YYYY-MM-DD   the day; the year is written in two digits from 1969\n"
    "                      to 2068, as the diary's year search reads them\n"
    "  --high, --low, --dry-bulb, --wet-bulb F   temperatures\n"
    "  --barometer IN      the barometer reading\n"
    "  --precip IN|T       the precipitation, or T for a trace\n"
    "  --snow y|n          whether the precipitation was snow\n"
    "  --units us|metric   us (the default): degrees F, inches and inches of\n"
    "                      mercury; metric: degrees C, mm and hPa, converted\n"
    "  --year-digits 4     always write the year in four digits\n"
    "  --verbose           write the stored line to standard output\n"
    "  --file PATH         the diary to add to instead of weather.dat\n"
    "\n"
    "Example: nimbrel add --date 2026-12-21 --high 41 --low 28 --precip T\n";

// Ties an option to the reading it fills and to the quantity that decides how its units are
// converted.
struct ReadingOption {
  std::string_view name;
  StationReading reading;
  Quantity quantity;
};

// DayOf walks this table in order, so when several values are bad, the first one listed here is
// the one reported.
constexpr auto kReadingOptions = std::to_array<ReadingOption>({
    {"--high", kHighReading, Quantity::kTemperature},
    {"--low", kLowReading, Quantity::kTemperature},
    {"--barometer", kBarometerReading, Quantity::kPressure},
    {"--dry-bulb", kDryBulbReading, Quantity::kTemperature},
    {"--wet-bulb", kWetBulbReading, Quantity::kTemperature},
    {"--precip", kPrecipReading, Quantity::kPrecipitation},
});

// An option needs an entry here as well as code that reads it. The false marks --verbose as taking
// no value.
constexpr auto kOptions = std::to_array<OptionName>({
    {"--date"},
    {"--high"},
    {"--low"},
    {"--barometer"},
    {"--dry-bulb"},
    {"--wet-bulb"},
    {"--precip"},
    {"--snow"},
    {"--units"},
    {"--year-digits"},
    {"--verbose", false},
    {"--file"},
});

constexpr CommandWords kAddWords = {kUsage, kHelp, kOptions};

// The snow answers the option takes, as the add screen's question would.
struct SnowWord {
  std::string_view word;
  bool snow;
};
constexpr auto kSnowWords =
    std::to_array<SnowWord>({{"y", true}, {"Y", true}, {"n", false}, {"N", false}});

// The day the options give, or the usage error naming the option and the
// value refused.
Checked<StationDay> DayOf(const GivenWords& given, Units units) {
  StationDay day;
  const auto date_text = given.Required("--date");
  if (!date_text.ok()) return date_text.misuse();
  // The length is checked first, so the two dashes are looked up only in a text that has those
  // places.
  const bool shaped = date_text->size() == 10 && (*date_text)[4] == '-' && (*date_text)[7] == '-';
  // Taken from the front, this cut works on a text of any length. The later cuts, from places 5
  // and 8, could throw on a short one and are therefore made only once the shape is known to be
  // right.
  const auto year = ExactDecimal::Read(date_text->substr(0, 4));
  // The year must be above zero, so 0000 is refused. ReadDate takes month, day and year in that
  // order: 2026-12-21 goes in as 12, 21, 2026.
  const auto date =
      shaped && year && year->units() > 0
          ? ReadDate(date_text->substr(5, 2), date_text->substr(8, 2), date_text->substr(0, 4))
          : std::nullopt;
  if (!date) return Misuse{"not a date (YYYY-MM-DD) of --date: '" + ShownName(*date_text) + "'"};
  day.date = *date;
  for (const ReadingOption& option : kReadingOptions) {
    const auto text = given.Value(option.name);
    // An option left out leaves its reading as a new StationDay has it, which is not the same as
    // giving 0.
    if (!text) continue;
    // A trace is a letter, so it must be caught before the text is read as a number. It sets the
    // flag beside a default amount and needs no conversion.
    if (option.reading == kPrecipReading && (*text == "T" || *text == "t")) {
      day.trace = true;
      day.readings[kPrecipReading] = ExactDecimal();
      continue;
    }
    const auto value = ExactDecimal::Read(*text);
    if (!value) {
      return Misuse{"not a number of " + std::string(option.name) + ": '" + ShownName(*text) + "'"};
    }
    // Temperatures may be below zero, but an amount of precipitation may not; 0 passes and means a
    // dry day.
    if (option.reading == kPrecipReading && value->units() < 0) {
      return Misuse{"not an amount of --precip: '" + ShownName(*text) + "'"};
    }
    // Conversion comes after the checks, so the messages quote the value as it was typed.
    day.readings[option.reading] = InDiaryUnits(*value, option.quantity, units);
  }
  if (const auto snow = given.Value("--snow")) {
    const auto found = std::find_if(kSnowWords.begin(), kSnowWords.end(),
                                    [&](const SnowWord& w) { return w.word == *snow; });
    if (found == kSnowWords.end())
      return Misuse{"not a choice of --snow: '" + ShownName(*snow) + "'"};
    day.snow = found->snow;
  }
  return day;
}

}  // namespace

namespace add_command {

namespace {

Parsed<Request> RequestOf(const GivenWords& given) {
  // The shared options come first because DayOf needs the units to convert the readings.
  const auto options = ReadDayOptions(given);
  if (!options.ok()) return options.misuse();
  const auto day = DayOf(given, options->units);
  if (!day.ok()) return day.misuse();
  return Request{*day, options->digits, given.Flag("--verbose"), options->diary};
}

}  // namespace

Parsed<Request> Parse(std::span<const std::string_view> arguments) {
  return ParseWords<Request>(arguments, kAddWords, RequestOf);
}

int Run(const Request& request, CommandHost& host) {
  DiaryRecord stored;
  // A day the storing rules refuse ends here, before the diary is opened.
  if (const auto refusal = StoreDay(request.day, request.digits, stored)) {
    return Refused(host, *refusal);
  }
  const std::string line = RecordLine(stored);
  std::vector<std::string> passed;
  std::string reason;
  // On success `passed` holds the records the listings stop at. They are complained about one by
  // one, but the day has been added and the exit status does not change.
  if (!AddLineToDiary(host.CurrentFolder(), request.file, line, passed, reason)) {
    return FileFailed(host, request.file, reason);
  }
  for (const std::string& record : passed) {
    host.Complain("nimbrel: " + ShownName(request.file) + ": " + ListingsStopAt(record) + "\n");
  }
  if (!request.verbose) return kDoneStatus;
  // The line is written once the day is safe; should it fail, the day is
  // in the diary all the same, and a script must not add it again: a
  // reader gone from a pipe is such a failure too.
  host.ReportClosedOutput();
  TextOutput out(host.StandardOutput());
  out.Stored(line);
  // Output is buffered, so a failed write shows only at the flush. The message then says that the
  // day was added, so that the failure is not taken for a lost day.
  if (out.Flush()) return kDoneStatus;
  return Failed(host, "write error: " + std::string(std::strerror(out.failure())) +
                          "; the day was added to " + ShownName(request.file));
}

}  // namespace add_command

int RunAdd(std::span<const std::string_view> arguments, CommandHost& host) {
  return RunCommand(arguments, host, kAddWords, add_command::Parse, add_command::Run);
}

}  // namespace nimbrel
