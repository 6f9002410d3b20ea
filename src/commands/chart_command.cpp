#include "commands/chart_command.h"

#include <array>

#include "commands/command_run.h"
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

// The chart written whole to the file `output` names, or to standard
// output for none or "-". A file that is the diary being read is refused
// before anything is written.
int ChartOf(CommandRun& run, CommandHost& host) {
  const auto year = run.Read("--year", ReadYear);
  if (!year) run.Misuse("chart needs --year");
  const Units units = run.UnitsAsked();
  if (run.failed()) return run.status();
  DiaryDays days(year);
  if (!run.ReadDays(days)) return run.Finish();
  if (days.empty()) {
    run.FileFailed(run.file(), "no day of " + std::to_string(*year));
    return run.Finish();
  }
  const Station station = StationOf(run, host, run.file());
  const auto output = run.Value("--output");
  std::unique_ptr<NewFile> file;
  if (output && *output != "-") {
    if (host.IsTheDiary(*output)) {
      run.Misuse("'" + ShownName(*output) + "' is the diary being read");
      return run.status();
    }
    std::string reason;
    file = host.CreateFile(*output, reason);
    if (!file) {
      run.FileFailed(*output, reason);
      return run.status();
    }
  }
  TextOutput out(file ? *file : host.StandardOutput());
  WriteYearChart(days, *year, run.file(), station, units, out);
  if (!out.Flush()) return run.WriteFailed(out.failure());
  if (file) {
    if (const int failure = file->PutInPlace()) return run.WriteFailed(failure);
  }
  return run.Finish();
}

}  // namespace

int RunChart(std::span<const std::string_view> arguments, CommandHost& host) {
  return RunWithOptions(arguments, kChartWords, host, ChartOf);
}

}  // namespace nimbrel
