#include "commands/summary_command.h"

#include <array>

#include "commands/command_run.h"
#include "commands/summary_output.h"
#include "figures/day_reading.h"
#include "figures/period_figures.h"

namespace nimbrel {
namespace {

constexpr auto kSummaryOptions = std::to_array<OptionName>(
    {{"--year"}, {"--month"}, {"--by"}, {"--format"}, {"--units"}, {"--file"}});

constexpr CommandWords kSummaryWords = {
    "Usage: nimbrel summary [--year YEAR] [--month MONTH] [--by month|year]\n"
    "                       [--format text|csv|json] [--units us|metric]\n"
    "                       [--file PATH]\n",
    "Climate figures of the diary by month and by year: mean high and low,\n"
    "the highest and lowest with their dates, heating and cooling degree days\n"
    "from 65 F, the precipitation and the wettest day, and the days of each\n"
    "threshold, of a trace and of snow. A day added again later replaces the\n"
    "earlier record of that date. The report gives each year a page.\n"
    "\n"
    "  --year YEAR     only that year (four digits, or one or two digits: 69-99\n"
    "                  are 1969-1999, 0-68 are 2000-2068)\n"
    "  --month MONTH   only that month of each year (1-12, or its name)\n"
    "  --by month|year the report's and the CSV's entries: months (the default),\n"
    "                  or a line per year to compare them\n"
    "  --format FORMAT text, a report of two tables, temperature and\n"
    "                  precipitation (the default); csv; or json, with the\n"
    "                  month and the year entries\n"
    "  --units UNITS   us: degrees F, inches (the default); or metric: degrees C,\n"
    "                  millimetres, hectopascals\n"
    "  --file PATH     the diary to read instead of weather.dat; - reads it\n"
    "                  from standard input\n"
    "\n"
    "Example: nimbrel summary --year 1993 | lp\n",
    kSummaryOptions,
};

constexpr auto kSummaryFormats = std::to_array<std::string_view>({"text", "csv", "json"});
constexpr auto kPeriods = std::to_array<std::string_view>({"month", "year"});

int SummaryOf(CommandRun& run, CommandHost& host) {
  const auto year = run.Read("--year", ReadYear);
  const auto month = run.Read("--month", ReadMonth);
  const std::size_t format = run.Choice("--format", kSummaryFormats);
  const SummaryForm form{run.Choice("--by", kPeriods) == 1, month, run.UnitsAsked()};
  if (run.failed()) return run.status();
  DiaryDays days(year, month);
  if (!run.ReadDays(days)) return run.Finish();
  const SummaryCounts counts{days.records(), days.unread(), run.problem()};
  TextOutput out(host.StandardOutput());
  if (format == 0) WriteSummaryReport(days, run.file(), counts, form, out);
  if (format == 1) WriteSummaryCsv(days, form, out);
  if (format == 2) WriteSummaryJson(days, run.file(), counts, form, out);
  return run.Finish(out);
}

}  // namespace

int RunSummary(std::span<const std::string_view> arguments, CommandHost& host) {
  return RunWithOptions(arguments, kSummaryWords, host, SummaryOf);
}

}  // namespace nimbrel
