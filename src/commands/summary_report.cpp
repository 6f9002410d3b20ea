// The climate summary as a report for reading and printing: a page a year,
// each with a table of temperature and one of precipitation.
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "commands/report_table.h"
#include "commands/shown_name.h"
#include "commands/station_text.h"
#include "commands/summary_output.h"
#include "figures/count_limits.h"

namespace nimbrel {
namespace {

constexpr int kReportColumns = 80;
constexpr std::string_view kNoFigure = "--";
constexpr std::string_view kNewPage = "\f";

// A column of a table: its two heading rows and the figure it shows, by its
// key; a day count's lower heading is its limit in the units shown. Degree
// days are shown whole. The headings are code page 437: 0xF2 is "≥", 0xF3
// "≤", 0xF8 "°".
struct ReportColumn {
  std::string_view upper;
  std::string_view lower;
  std::string_view key;
  std::optional<int> places = std::nullopt;
};

struct ReportTableForm {
  std::string_view title;
  std::string_view title_metric;
  std::span<const ReportColumn> columns;
};

// clang-format off
constexpr auto kTemperatureColumns = std::to_array<ReportColumn>({
    {"No", "hi", "high_missing"}, {"No", "lo", "low_missing"},
    {"Mean", "high", "high_mean"}, {"Mean", "low", "low_mean"},
    {"Daily", "mean", "mean"},
    {"Max", "high", "high_max"}, {"", "day", "high_max_date"},
    {"Min", "low", "low_min"}, {"", "day", "low_min_date"},
    {"Heat", "dd", "hdd", 0}, {"Cool", "dd", "cdd", 0},
    {"High", "", "days_high_ge_90"}, {"High", "", "days_high_le_32"},
    {"Low", "", "days_low_le_32"}, {"Low", "", "days_low_le_0"},
});
constexpr auto kPrecipitationColumns = std::to_array<ReportColumn>({
    {"", "Days", "days"}, {"No", "precip", "precip_missing"},
    {"", "Total", "precip_total"},
    {"Most in", "a day", "precip_max"}, {"", "day", "precip_max_date"},
    {"Days", "", "days_precip_ge_001"}, {"Days", "", "days_precip_ge_010"},
    {"Days", "", "days_precip_ge_100"},
    {"Trace", "days", "days_trace"}, {"Snow", "days", "days_snow"},
});
// clang-format on

constexpr auto kTables = std::to_array<ReportTableForm>({
    {"Temperature, \xF8"
     "F",
     "Temperature, \xF8"
     "C",
     kTemperatureColumns},
    {"Precipitation, inches", "Precipitation, mm", kPrecipitationColumns},
});

constexpr std::string_view kLegend =
    "Means are over the days with a reading. The day of a highest, lowest or\n"
    "wettest is month/day on a year's line, the first on a tie. Heat and cool:\n"
    "degree days from 65 \xF8"
    "F. High \xF2"
    "90 and the like: days of a high or low of\n"
    "90 \xF8"
    "F or more, 32 \xF8"
    "F or less, 0 \xF8"
    "F or less. Days \xF2"
    "0.01 and the like: days of\n"
    "at least that many inches; a trace adds nothing and counts among the trace\n"
    "days alone. Snow: days the precipitation was snow. --: no day of the period\n"
    "has the reading. No hi, no lo, no precip: the days of the month or year\n"
    "without a high, a low, a precipitation, absent or holding no reading.\n";
constexpr std::string_view kLegendMetric =
    "Means are over the days with a reading. The day of a highest, lowest or\n"
    "wettest is month/day on a year's line, the first on a tie. Heat and cool:\n"
    "degree days in \xF8"
    "C from 18.3 \xF8"
    "C (65 \xF8"
    "F). High \xF2"
    "32.2 and the like: days of\n"
    "a high or low of 32.2 \xF8"
    "C or more, 0 \xF8"
    "C or less, -17.8 \xF8"
    "C or less (90, 32 and\n"
    "0 \xF8"
    "F). Days \xF2"
    "0.25 and the like: days of at least 0.25, 2.5 or 25.4 mm (0.01,\n"
    "0.10 or 1.00 inch); a trace adds nothing and counts among the trace days\n"
    "alone. Snow: days the precipitation was snow. --: no day of the period has\n"
    "the reading. No hi, no lo, no precip: the days of the month or year\n"
    "without a high, a low, a precipitation, absent or holding no reading.\n";
// With normals, after the legend.
constexpr std::string_view kNormalsLegend =
    "Departures: the figure less its normal; a year's normal is the mean, or for\n"
    "a total the sum, of its months' normals. % of normal: the precipitation.\n";
// Under --strict, after the legend.
constexpr std::string_view kStrictLegend =
    "Blank: left out, a mean as more than five days, or more than three in a\n"
    "row, miss its reading; any other figure as a day misses it; a year's\n"
    "figure as a month's is left out.\n";

// The figure a report column shows; a key the figures do not have is a
// fault of the table above, never a column shown with another's figures.
const FigureColumn& ColumnOf(std::string_view key) {
  for (const FigureColumn& column : FigureColumns()) {
    if (column.key == key) return column;
  }
  throw std::logic_error("the report names no figure '" + std::string(key) + "'");
}

// The day an extreme came: the day of the month on a month's line, month
// and day on a year's.
std::string DayOf(const CalendarDate& date, bool whole_year) {
  return whole_year ? std::to_string(date.month) + "/" + std::to_string(date.day)
                    : std::to_string(date.day);
}

// A figure left out is blank; one no day of the period has is "--".
std::string FigureText(const ReportColumn& column, const FigureColumn& figure,
                       const PeriodFigures& entry, const SummaryForm& form) {
  const FigureValue value = ValueOf(figure, entry, form.strict);
  if (value.date) return DayOf(*value.date, entry.month == 0);
  if (figure.quantity == Quantity::kDate || value.left_out) return {};
  if (!value.number) return std::string(kNoFigure);
  return ShownIn(*value.number, figure.quantity, form.units, column.places).Text();
}

// One table: its title, its headings, and a line for each entry, each
// named by its label; an entry of none stands for a blank line.
using LabelledEntries = std::vector<std::pair<std::string, const PeriodFigures*>>;

std::string TableText(const ReportTableForm& table, std::string_view period,
                      const LabelledEntries& entries, const SummaryForm& form) {
  const bool metric = form.units == Units::kMetric;
  std::vector<bool> left = {true};
  std::vector<std::string> upper = {""}, lower = {std::string(period)};
  std::vector<const FigureColumn*> figures;
  for (const ReportColumn& column : table.columns) {
    figures.push_back(&ColumnOf(column.key));
    left.push_back(figures.back()->quantity == Quantity::kDate);
    upper.emplace_back(column.upper);
    const CountLimit* limit = CountLimitOf(column.key);
    lower.push_back(limit ? LimitHeading(*limit, form.units) : std::string(column.lower));
  }
  ReportTable text(std::move(left));
  text.Add(std::move(upper));
  text.Add(std::move(lower));
  text.Add({});
  for (const auto& [label, entry] : entries) {
    if (!entry) {
      text.Add({});
      continue;
    }
    std::vector<std::string> row = {label};
    row.reserve(table.columns.size() + 1);
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
      row.push_back(FigureText(table.columns[i], *figures[i], *entry, form));
    }
    text.Add(std::move(row));
  }
  return std::string(metric ? table.title_metric : table.title) + "\n\n" + text.Text();
}

// The columns of the departures from normal.
// clang-format off
constexpr auto kDepartureColumns = std::to_array<HeadedColumn>({
    {"Mean", "high", "high_mean_departure"}, {"Mean", "low", "low_mean_departure"},
    {"Daily", "mean", "mean_departure"}, {"Precip", "total", "precip_total_departure"},
    {"% of", "normal", "precip_total_percent"}, {"Heat", "dd", "hdd_departure", 0},
    {"Cool", "dd", "cdd_departure", 0},
});
// clang-format on

const NormalColumn& NormalColumnOf(std::string_view key) {
  for (const NormalColumn& column : NormalColumns()) {
    if (column.key == key) return column;
  }
  throw std::logic_error("the report names no normal '" + std::string(key) + "'");
}

// The months each entry's normals are of: a month's its own, a year's its
// months.
using EntryMonths = std::vector<std::span<const PeriodFigures>>;

// The departures from normal, a line an entry, with the normals' source
// and years in the title.
std::string DeparturesText(std::string_view period, const LabelledEntries& entries,
                           const EntryMonths& months, const SummaryForm& form) {
  const Normals& normals = *form.normals;
  std::vector<bool> left(kDepartureColumns.size() + 1, false);
  left.front() = true;
  ReportTable text(std::move(left));
  std::vector<std::string> upper = {""}, lower = {std::string(period)};
  for (const HeadedColumn& column : kDepartureColumns) {
    upper.emplace_back(column.upper);
    lower.emplace_back(column.lower);
  }
  text.Add(std::move(upper));
  text.Add(std::move(lower));
  text.Add({});
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const PeriodFigures* entry = entries[i].second;
    if (!entry) {
      text.Add({});
      continue;
    }
    std::vector<std::string> row = {entries[i].first};
    const auto of = entry->month ? std::span<const PeriodFigures>(entry, 1) : months[i];
    for (const HeadedColumn& column : kDepartureColumns) {
      const NormalColumn& figure = NormalColumnOf(column.key);
      const FigureValue value = figure.value(*entry, of, normals, form.strict);
      row.push_back(value.left_out ? std::string()
                    : value.number
                        ? ShownIn(*value.number, figure.quantity, form.units, column.places).Text()
                        : std::string(kNoFigure));
    }
    text.Add(std::move(row));
  }
  return "Departures from normal (" + NormalsName(normals) + ")\n\n" + text.Text();
}

// The two tables, the departures where normals are given, and the legend,
// under the title.
void WritePage(std::string_view title, std::string_view file, std::string_view period,
               const LabelledEntries& entries, const EntryMonths& months, const SummaryForm& form,
               TextOutput& out) {
  out << title << ShortenedName(file, kReportColumns - title.size()) << "\n\n";
  for (const ReportTableForm& table : kTables)
    out.Stored(TableText(table, period, entries, form) + "\n");
  if (form.normals) out.Stored(DeparturesText(period, entries, months, form) + "\n");
  out.Stored(form.units == Units::kMetric ? kLegendMetric : kLegend);
  if (form.normals) out.Stored(kNormalsLegend);
  if (form.strict) out.Stored(kStrictLegend);
}

// A year's page: its months, then the year, unless one month of each year
// was asked for: the year's line would only repeat it.
void WriteYear(const YearFigures& year, const SummaryForm& form, std::string_view file,
               TextOutput& out) {
  LabelledEntries entries;
  for (const PeriodFigures& month : year.months) {
    entries.emplace_back(std::string(MonthName(month.month, 3)), &month);
  }
  const std::string title = "Climate summary for " +
                            (form.month ? std::string(MonthName(*form.month)) + " " : "") +
                            std::to_string(year.year.year) + ", ";
  if (!form.month) {
    entries.emplace_back("", nullptr);
    entries.emplace_back("Year", &year.year);
  }
  const EntryMonths months(entries.size(), year.months);
  WritePage(title, file, "Mon", entries, months, form, out);
}

// One page with a line a year, for comparing them; false when no year has
// a day.
bool WriteYears(const DiaryDays& days, const SummaryForm& form, std::string_view file,
                TextOutput& out) {
  // A year's months are kept for its normals alone.
  std::vector<YearFigures> years;
  EachYear(days, [&](const YearFigures& year) {
    years.push_back(form.normals ? year : YearFigures{{}, year.year});
  });
  if (years.empty()) return false;
  LabelledEntries entries;
  EntryMonths months;
  for (const YearFigures& year : years) {
    entries.emplace_back(std::to_string(year.year.year), &year.year);
    months.emplace_back(year.months);
  }
  const std::string title =
      form.month ? "Climate summary of " + std::string(MonthName(*form.month)) + " by year, "
                 : std::string("Climate summary by year, ");
  WritePage(title, file, "Year", entries, months, form, out);
  return true;
}

}  // namespace

void WriteSummaryReport(const DiaryDays& days, std::string_view file, const SummaryCounts& counts,
                        const SummaryForm& form, TextOutput& out) {
  // The pages name the station where one is known, and the file where none is.
  const std::string named = ReportName(counts.station, file);
  bool any = false;
  if (form.by_year) {
    any = WriteYears(days, form, named, out);
  } else {
    EachYear(days, [&](const YearFigures& year) {
      if (any) out << kNewPage;
      WriteYear(year, form, named, out);
      any = true;
    });
  }
  WriteReportEnd(any, file, counts, out);
}

void WriteReportEnd(bool any, std::string_view file, const SummaryCounts& counts, TextOutput& out) {
  if (!any) out << "No day of " << ShownName(file) << " falls in the period asked for.\n";
  out << "\n"
      << std::to_string(counts.records) << " records read, " << std::to_string(counts.unread)
      << " with a date that does not read.\n";
  if (!counts.problem.empty()) {
    out << "The diary was not read to its end: " << counts.problem << ".\n";
  }
}

}  // namespace nimbrel
