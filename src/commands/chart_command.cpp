/*
 * Reads the words of the command into a Request, then draws the year it names as SVG. RunCommand
 * is handed Parse and Run as a pair: Parse settles the options alone, and Run does the work on
 * files. Run gathers the days first, looks up the station, picks a sink and only then writes, so
 * an empty year or a refused output name ends the command before any picture is written.
 */
#include "commands/chart_command.h"

#include <array>

#include "commands/command_steps.h"
#include "commands/station_source.h"
#include "commands/year_chart.h"
#include "figures/day_reading.h"

namespace nimbrel {
namespace {

constexpr auto kChartOptions =
    std::to_array<OptionName>({{"--year"}, {"--output"}, {"--units"}, {"--file"}});

constexpr CommandWords kChartWords = {
    "Usage: nimbrel chart --year YEAR [--output FILE] [--units us|metric]\n"
    "                     [--file PATH]\n",
    "An SVG picture of one year of the diary: the daily highs and lows as two\n"
    "lines, the precipitation as bars, the months along the bottom.\n"
    "\n"
    "  --year YEAR     the year to draw (four digits, or one or two as for summary)\n"
    "  --output FILE   write the picture to FILE instead of standard output\n"
    "  --units UNITS   us: degrees F, inches (the default); or metric\n"
    "  --file PATH     the diary to read instead of weather.dat; - reads it\n"
    "                  from standard input\n"
    "\n"
    "Example: nimbrel chart --year 1993 --output 1993.svg\n",
    kChartOptions,
};

}  // namespace

namespace chart_command {

namespace {

Parsed<Request> RequestOf(const GivenWords& given) {
  // Two layers: ok() says whether the word reads as a year, the optional inside whether --year was
  // given at all. Hence the two checks here and the double ** below.
  const auto year = given.Read("--year", ReadYear);
  if (!year.ok()) return year.misuse();
  if (!*year) return Misuse{"chart needs --year"};
  const auto units = given.UnitsAsked();
  if (!units.ok()) return units.misuse();
  const auto output = given.Value("--output");
  return Request{**year, output ? std::optional<std::string>(*output) : std::nullopt, *units,
                 std::string(given.File())};
}

}  // namespace

Parsed<Request> Parse(std::span<const std::string_view> arguments) {
  return ParseWords<Request>(arguments, kChartWords, RequestOf);
}

// The chart written whole to the file `output` names, or to standard
// output for none or "-". A file that is the diary being read is refused
// before anything is written.
int Run(const Request& request, CommandHost& host) {
  DiaryDays days(request.year);
  const DaysRead days_read = ReadDiaryDays(host, request.file, days);
  if (days_read.stopped) return *days_read.stopped;
  const DiaryRead& read = days_read.read;
  // Leaves before the output is opened, so an older picture of that name stays. Finished still
  // runs on what was read, but the status is a file failure whatever it returns.
  if (days.empty()) {
    FileFailed(host, request.file, "no day of " + std::to_string(request.year));
    Finished(host, request.file, read);
    return kFileStatus;
  }
  const DiaryStation station = StationOf(host, request.file);
  std::unique_ptr<NewFile> file;
  if (request.output && *request.output != "-") {
    // IsTheDiary compares with the diary opened last, so the reading above has to come first.
    if (host.IsTheDiary(*request.output)) {
      return Misused(host, kChartWords,
                     {"'" + ShownName(*request.output) + "' is the diary being read"});
    }
    std::string reason;
    file = host.CreateFile(*request.output, reason);
    if (!file) return FileFailed(host, *request.output, reason);
  }
  TextOutput out(file ? *file : host.StandardOutput());
  WriteYearChart(days, request.year, request.file, station.station, request.units, out);
  // The buffered text must be out before PutInPlace gives the file its name. A failed write
  // returns with the file unplaced, and one that was there before stays as it was.
  if (!out.Flush()) return WriteFailed(host, out.failure());
  if (file) {
    if (const int failure = file->PutInPlace()) return WriteFailed(host, failure);
  }
  return ReportFinished(host, request.file, read, station.status);
}

}  // namespace chart_command

int RunChart(std::span<const std::string_view> arguments, CommandHost& host) {
  return RunCommand(arguments, host, kChartWords, chart_command::Parse, chart_command::Run);
}

}  // namespace nimbrel
