#include "commands/summary_command.h"

#include <array>

#include "commands/command_run.h"
#include "commands/day_by_day_output.h"
#include "commands/normals_source.h"
#include "commands/station_source.h"
#include "commands/summary_output.h"
#include "figures/day_reading.h"
#include "figures/period_figures.h"

namespace nimbrel {
namespace {

constexpr auto kSummaryOptions = std::to_array<OptionName>({{"--year"},
                                                            {"--month"},
                                                            {"--by"},
                                                            {"--format"},
                                                            {"--units"},
                                                            {"--strict", false},
                                                            {"--degree-days"},
                                                            {"--normals"},
                                                            {"--normals-years"},
                                                            {"--station"},
                                                            {"--file"}});

constexpr CommandWords kSummaryWords = {
    "Usage: nimbrel summary [--year YEAR] [--month MONTH] [--by month|year|day]\n"
    "                       [--format text|csv|json] [--units us|metric]\n"
    "                       [--strict] [--degree-days exact|nws]\n"
    "                       [--normals diary|FILE [--normals-years FIRST-LAST]\n"
    "                       [--station ID]] [--file PATH]\n",
    "Climate figures of the diary by month and by year: mean high and low,\n"
    "the highest and lowest with their dates, heating and cooling degree days\n"
    "from 65 F, the precipitation and the wettest day, and the days of each\n"
    "threshold, of a trace and of snow. A day added again later replaces the\n"
    "earlier record of that date. The report gives each year a page.\n"
    "\n"
    "  --year YEAR     only that year (four digits, or one or two digits: 69-99\n"
    "                  are 1969-1999, 0-68 are 2000-2068)\n"
    "  --month MONTH   only that month of each year (1-12, or its name), or\n"
    "                  YYYY-MM for that month of one year\n"
    "  --by PERIOD     the report's and the CSV's entries: month (the default),\n"
    "                  year, a line per year to compare them, or day, each\n"
    "                  month day by day with its figures under the days\n"
    "  --format FORMAT text, a report of two tables, temperature and\n"
    "                  precipitation (the default); csv; or json, with the\n"
    "                  month and the year entries\n"
    "  --units UNITS   us: degrees F, inches (the default); or metric: degrees C,\n"
    "                  millimetres, hectopascals\n"
    "  --strict        leave out a mean when more than five days of the month, or\n"
    "                  more than three in a row, miss its reading; a total, count,\n"
    "                  extreme or degree days when any day does; a year's figure\n"
    "                  when a month's is left out\n"
    "  --degree-days RULE exact: from each day's exact mean (the default); or\n"
    "                  nws: from its mean rounded to a whole degree F, a half\n"
    "                  upward, as the National Weather Service counts them\n"
    "  --normals SOURCE set the figures against normals: diary, from the\n"
    "                  diary's own years, or the CSV FILE of a station's monthly\n"
    "                  normals as NCEI publishes them (1991-2020)\n"
    "  --normals-years FIRST-LAST only these years of the diary for its normals\n"
    "  --station ID    the station of a normals file of several\n"
    "  --file PATH     the diary to read instead of weather.dat; - reads it\n"
    "                  from standard input\n"
    "\n"
    "Example: nimbrel summary --year 1993 | lp\n"
    "         nimbrel summary --by day --month 1993-07\n",
    kSummaryOptions,
};

constexpr auto kSummaryFormats = std::to_array<std::string_view>({"text", "csv", "json"});
constexpr auto kPeriods = std::to_array<std::string_view>({"month", "year", "day"});
// As DegreeDayRule orders them.
constexpr auto kDegreeDayRules = std::to_array<std::string_view>({"exact", "nws"});

// --month: a month of every year ("7", "July"), or one month of one year
// ("1993-07"), which is the year asked for too.
void ReadPeriod(CommandRun& run, std::optional<int>& year, std::optional<int>& month) {
  year = run.Read("--year", ReadYear);
  const auto value = run.Value("--month");
  const auto year_month = value ? ReadYearMonth(*value) : std::nullopt;
  if (!year_month) {
    month = run.Read("--month", ReadMonth);
    return;
  }
  if (year && *year != year_month->year) run.Misuse("--month and --year name different years");
  year = year_month->year;
  month = year_month->month;
}

void WriteByDay(const DiaryDays& days, std::string_view file, const SummaryCounts& counts,
                std::size_t format, const SummaryForm& form, TextOutput& out) {
  if (format == 0) WriteDayByDayReport(days, file, counts, form, out);
  if (format == 1) WriteDayByDayCsv(days, form, out);
  if (format == 2) WriteDayByDayJson(days, file, counts, form, out);
}

int SummaryOf(CommandRun& run, CommandHost& host) {
  std::optional<int> year, month;
  ReadPeriod(run, year, month);
  const std::size_t format = run.Choice("--format", kSummaryFormats);
  const std::size_t by = run.Choice("--by", kPeriods);
  const auto rule = static_cast<DegreeDayRule>(run.Choice("--degree-days", kDegreeDayRules));
  const auto normals_asked = ReadNormalsRequest(run);
  SummaryForm form{.by_year = by == 1,
                   .month = month,
                   .units = run.UnitsAsked(),
                   .strict = run.Flag("--strict")};
  if (run.failed()) return run.status();
  std::optional<Normals> normals;
  if (normals_asked && !normals_asked->from_diary) {
    normals = ReadNormalsFile(run, host, *normals_asked);
    if (!normals) return run.status();
  }
  // Normals from the diary need every year of it; the others go after.
  const bool diary_normals = normals_asked && normals_asked->from_diary;
  DiaryDays days(diary_normals ? std::nullopt : year, month);
  days.CountDegreeDays(rule);
  if (!run.ReadDays(days)) return run.Finish();
  if (diary_normals) {
    normals = DiaryNormals(days, normals_asked->first_year, normals_asked->last_year);
    if (year) days.KeepYear(*year);
  }
  if (normals) form.normals = &*normals;
  const SummaryCounts counts{days.records(), days.unread(), run.problem(),
                             StationOf(run, host, run.file())};
  TextOutput out(host.StandardOutput());
  if (by == 2) {
    WriteByDay(days, run.file(), counts, format, form, out);
  } else if (format == 0) {
    WriteSummaryReport(days, run.file(), counts, form, out);
  } else if (format == 1) {
    WriteSummaryCsv(days, form, out);
  } else {
    WriteSummaryJson(days, run.file(), counts, form, out);
  }
  return run.Finish(out);
}

}  // namespace

int RunSummary(std::span<const std::string_view> arguments, CommandHost& host) {
  return RunWithOptions(arguments, kSummaryWords, host, SummaryOf);
}

}  // namespace nimbrel
