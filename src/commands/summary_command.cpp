/*
 * Turns the words of the summary command into a Request, then reads the diary once and writes its
 * figures in the form asked for. RunSummary gives Parse and Run to RunCommand; Parse checks the
 * words through RequestOf, and Run does the reading and writing. The days gather in one DiaryDays,
 * which must have its filters and degree-day rule before the reading starts. The period and the
 * format together choose the writer, and what the reading of the diary and the station came to
 * goes into the exit status at the end.
 */
#include "commands/summary_command.h"

#include <array>

#include "commands/command_steps.h"
#include "commands/day_by_day_output.h"
#include "commands/degree_day_choice.h"
#include "commands/normals_source.h"
#include "commands/station_source.h"
#include "commands/summary_output.h"
#include "figures/day_reading.h"
#include "figures/period_figures.h"

namespace nimbrel {
namespace {

// --strict is the one option here without a value: it is marked false and read with Flag.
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

using summary_command::Period;
using summary_command::Request;
using summary_command::SummaryFormat;

// A new format needs a word here and a case in both WriteByDay and WriteByPeriod.
constexpr auto kSummaryFormats = std::to_array<WordChoice<SummaryFormat>>(
    {{"text", SummaryFormat::kText}, {"csv", SummaryFormat::kCsv}, {"json", SummaryFormat::kJson}});
// The period is acted on in two places in Run: day picks the day-by-day writers, while month and
// year share the others and differ by form.by_year.
constexpr auto kPeriods = std::to_array<WordChoice<Period>>(
    {{"month", Period::kMonth}, {"year", Period::kYear}, {"day", Period::kDay}});
// --year, and --month: a month of every year ("7", "July"), or one month
// of one year ("1993-07"), which is the year asked for too.
std::optional<Misuse> ReadPeriod(const GivenWords& given, Request& request) {
  const auto year = given.Read("--year", ReadYear);
  if (!year.ok()) return year.misuse();
  request.year = *year;
  // The longer form is tried first: "1993-07" reads as a year and month. "7" or "July" does not,
  // and goes on to ReadMonth, as does a word that is neither, so the message for a bad month comes
  // from there.
  const auto value = given.Value("--month");
  const auto year_month = value ? ReadYearMonth(*value) : std::nullopt;
  if (!year_month) {
    const auto month = given.Read("--month", ReadMonth);
    if (!month.ok()) return month.misuse();
    request.month = *month;
    return std::nullopt;
  }
  // Both may be given when they agree: --year 1993 with --month 1993-07 passes, and --year 1994
  // with it is a usage error.
  if (request.year && *request.year != year_month->year) {
    return Misuse{"--month and --year name different years"};
  }
  request.year = year_month->year;
  request.month = year_month->month;
  return std::nullopt;
}

// The CSV gets neither the file's name nor the counts; the text and the JSON get both.
void WriteByDay(const DiaryDays& days, std::string_view file, const SummaryCounts& counts,
                SummaryFormat format, const SummaryForm& form, TextOutput& out) {
  // Each case returns and there is no default, so a compiler that checks switches can point out a
  // format added without its writer.
  switch (format) {
    case SummaryFormat::kText:
      return WriteDayByDayReport(days, file, counts, form, out);
    case SummaryFormat::kCsv:
      return WriteDayByDayCsv(days, form, out);
    case SummaryFormat::kJson:
      return WriteDayByDayJson(days, file, counts, form, out);
  }
}

// Months or years is not decided here: form.by_year carries that choice to the writers.
void WriteByPeriod(const DiaryDays& days, std::string_view file, const SummaryCounts& counts,
                   SummaryFormat format, const SummaryForm& form, TextOutput& out) {
  switch (format) {
    case SummaryFormat::kText:
      return WriteSummaryReport(days, file, counts, form, out);
    case SummaryFormat::kCsv:
      return WriteSummaryCsv(days, form, out);
    case SummaryFormat::kJson:
      return WriteSummaryJson(days, file, counts, form, out);
  }
}

}  // namespace

namespace summary_command {

namespace {

// Each choice is tested before its value is taken, and the first that fails ends the request, so
// the order of the checks decides which of several mistakes is reported. The period comes first,
// the normals last.
Parsed<Request> RequestOf(const GivenWords& given) {
  Request request;
  if (const auto misuse = ReadPeriod(given, request)) return *misuse;
  const auto format = given.Choice<SummaryFormat>("--format", kSummaryFormats);
  if (!format.ok()) return format.misuse();
  const auto by = given.Choice<Period>("--by", kPeriods);
  if (!by.ok()) return by.misuse();
  const auto units = given.UnitsAsked();
  if (!units.ok()) return units.misuse();
  const auto rule = given.Choice<DegreeDayRule>("--degree-days", kDegreeDayRules);
  if (!rule.ok()) return rule.misuse();
  request.format = *format;
  request.by = *by;
  request.units = *units;
  request.strict = given.Flag("--strict");
  request.degree_days = *rule;
  const auto normals = ReadNormalsRequest(given);
  if (!normals.ok()) return normals.misuse();
  request.normals = *normals;
  request.file = given.File();
  return request;
}

}  // namespace

Parsed<Request> Parse(std::span<const std::string_view> arguments) {
  return ParseWords<Request>(arguments, kSummaryWords, RequestOf);
}

// Works in a fixed order: filters, reading, the cut to one year, the station, then the output. A
// run that stops while reading has written no part of a report.
int Run(const Request& request, CommandHost& host) {
  SummaryForm form{.by_year = request.by == Period::kYear,
                   .month = request.month,
                   .units = request.units,
                   .strict = request.strict};
  const bool diary_normals = request.normals && request.normals->from_diary;
  // Normals from the diary need every year of it; the others go after.
  DiaryDays days(diary_normals ? std::nullopt : request.year, request.month);
  // The rule has to be set before the days are read in below.
  days.CountDegreeDays(request.degree_days);
  // Reads the days into `days` and brings back the normals, if any were asked for, in one step.
  const auto [days_read, normals] = ReadDaysAndNormals(host, request.file, request.normals, days);
  if (days_read.stopped) return *days_read.stopped;
  const DiaryRead& read = days_read.read;
  // Comes after the normals are made, since cutting the diary to 1993 earlier would leave that one
  // year to make them from. Without diary normals the constructor's filter has already done this.
  if (diary_normals && request.year) days.KeepYear(*request.year);
  // The form holds a pointer to the normals, which live in this function until the writers are
  // done.
  if (normals) form.normals = &*normals;
  // An unreadable station file does not stop the summary: it is reported, the figures are written
  // with an empty station, and its status is handed to ReportFinished below.
  const DiaryStation station = StationOf(host, request.file);
  // Taken after the cut to one year, so the counts are those of `days` as the writers get it.
  const SummaryCounts counts{days.records(), days.unread(), read.problem, station.station};
  TextOutput out(host.StandardOutput());
  if (request.by == Period::kDay) {
    WriteByDay(days, request.file, counts, request.format, form, out);
  } else {
    WriteByPeriod(days, request.file, counts, request.format, form, out);
  }
  // The output, the reading of the diary and the station's status are weighed together here, after
  // the last of the report has been given to `out`.
  return ReportFinished(host, request.file, out, read, station.status);
}

}  // namespace summary_command

int RunSummary(std::span<const std::string_view> arguments, CommandHost& host) {
  return RunCommand(arguments, host, kSummaryWords, summary_command::Parse, summary_command::Run);
}

}  // namespace nimbrel
