#include "commands/summary_output.h"

#include <array>
#include <cstdio>
#include <string>

#include "console/text_encoders.h"

namespace nimbrel {
namespace {

// A figure as JSON and CSV show it: rounded to its decimals, or a date.
std::string Shown(const FigureColumn& column, const FigureValue& value) {
  if (value.date) return IsoDate(*value.date);
  if (!value.number) return {};
  char text[48];
  // Adding zero turns a rounded -0.0 into 0.0.
  std::snprintf(text, sizeof text, "%.*f", column.decimals,
                Rounded(*value.number, column.decimals) + 0.0);
  return text;
}

void WriteJsonEntry(const PeriodFigures& entry, TextOutput& out) {
  out << "{";
  bool first = true;
  for (const FigureColumn& column : FigureColumns()) {
    if (column.key == "month" && entry.month == 0) continue;
    const FigureValue value = column.value(entry);
    const std::string shown = Shown(column, value);
    out << (first ? "" : ", ") << JsonString(column.key) << ": ";
    out << (value.date ? JsonString(shown) : shown.empty() ? "null" : shown);
    first = false;
  }
  out << "}";
}

void WriteJsonEntries(std::span<const PeriodFigures> entries, TextOutput& out) {
  out << "[";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    out << (i ? ",\n    " : "\n    ");
    WriteJsonEntry(entries[i], out);
  }
  out << (entries.empty() ? "]" : "\n  ]");
}

// ---- The report ----

// The report's columns, left to right: width and the two heading rows.
// Figures are right-aligned, the day of an extreme left-aligned.
struct ReportColumn {
  int width;
  std::string_view upper;
  std::string_view lower;
  bool left = false;
};

// clang-format off
constexpr std::array<ReportColumn, 14> kReportColumns = {{
    {4, "", "Mon", true}, {5, "", "Days"},
    {6, "Mean", "high"}, {6, "Mean", "low"}, {6, "Daily", "mean"},
    {6, "Max", "high"}, {6, "", "day", true}, {6, "Min", "low"}, {6, "", "day", true},
    {5, "Heat", "dd"}, {5, "Cool", "dd"},
    {7, "Precip", "inches"}, {5, "Rain", "days"}, {5, "Snow", "days"},
}};
// clang-format on
enum ReportColumnIndex {
  kMonthColumn,
  kDaysColumn,
  kHighMeanColumn,
  kLowMeanColumn,
  kMeanColumn,
  kHighestColumn,
  kHighestDayColumn,
  kLowestColumn,
  kLowestDayColumn,
  kHeatColumn,
  kCoolColumn,
  kPrecipColumn,
  kRainColumn,
  kSnowColumn
};

constexpr std::string_view kNoFigure = "--";

// Each text in its column, one line, without blanks at its end.
std::string ReportRow(const std::array<std::string, kReportColumns.size()>& texts) {
  std::string line;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const ReportColumn& column = kReportColumns[i];
    const std::size_t width = static_cast<std::size_t>(column.width);
    std::string text = texts[i].substr(0, column.left && i ? width - 1 : width);
    const std::string blanks(width - text.size(), ' ');
    line += column.left ? (i ? " " : "") + text + blanks.substr(i ? 1 : 0) : blanks + text;
  }
  line.erase(line.find_last_not_of(' ') + 1);
  return line + "\n";
}

std::string Figure(std::optional<double> value, int decimals) {
  if (!value) return std::string(kNoFigure);
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, Rounded(*value, decimals) + 0.0);
  return text;
}

std::string CountFigure(const Count& count) {
  return Figure(count.value ? std::optional<double>(*count.value) : std::nullopt, 0);
}

// The day an extreme came: the day of the month on a month's line, month
// and day on the year's.
std::string DayOf(const Extreme& extreme, bool whole_year) {
  if (!extreme.value) return {};
  return whole_year ? std::to_string(extreme.date.month) + "/" + std::to_string(extreme.date.day)
                    : std::to_string(extreme.date.day);
}

// The line of one entry, named by `label` in its first column.
std::string ReportLine(const PeriodFigures& p, std::string_view label) {
  const bool whole_year = p.month == 0;
  std::array<std::string, kReportColumns.size()> texts;
  texts[kMonthColumn] = label;
  texts[kDaysColumn] = std::to_string(p.days);
  texts[kHighMeanColumn] = Figure(p.high_mean.Value(), 1);
  texts[kLowMeanColumn] = Figure(p.low_mean.Value(), 1);
  texts[kMeanColumn] = Figure(p.mean.Value(), 1);
  texts[kHighestColumn] = Figure(p.high_max.value, 1);
  texts[kHighestDayColumn] = DayOf(p.high_max, whole_year);
  texts[kLowestColumn] = Figure(p.low_min.value, 1);
  texts[kLowestDayColumn] = DayOf(p.low_min, whole_year);
  texts[kHeatColumn] = Figure(p.hdd, 0);
  texts[kCoolColumn] = Figure(p.cdd, 0);
  texts[kPrecipColumn] = Figure(p.precip_total, 2);
  texts[kRainColumn] = CountFigure(p.days_precip_ge_001);
  texts[kSnowColumn] = std::to_string(p.days_snow);
  return ReportRow(texts);
}

// The two heading rows; `period` names the first column.
std::string ReportHeading(std::string_view period) {
  std::array<std::string, kReportColumns.size()> upper, lower;
  for (std::size_t i = 0; i < kReportColumns.size(); ++i) {
    upper[i] = kReportColumns[i].upper;
    lower[i] = kReportColumns[i].lower;
  }
  lower[kMonthColumn] = period;
  return ReportRow(upper) + ReportRow(lower);
}

constexpr std::string_view kReportLegend =
    "Temperatures in degrees F, means over the days with a reading; the day of\n"
    "the highest and lowest is month/day on a year's line. Heat and cool: degree\n"
    "days from 65 F. Rain: days of 0.01 inch or more; a trace adds none. Snow:\n"
    "days the precipitation was snow. --: no day of the period has the reading.\n";

void WriteYear(std::span<const PeriodFigures> months, const PeriodFigures& year,
               std::string_view file, TextOutput& out) {
  out << "Climate summary for " << std::to_string(year.year) << ", ";
  out << file << "\n\n" << ReportHeading("Mon") << "\n";
  for (const PeriodFigures& month : months) {
    if (month.year == year.year) out << ReportLine(month, MonthName(month.month, 3));
  }
  out << "\n" << ReportLine(year, "Year") << "\n" << kReportLegend;
}

// One line a year, for comparing them.
void WriteYears(std::span<const PeriodFigures> years, std::string_view file, TextOutput& out) {
  out << "Climate summary by year, " << file << "\n\n" << ReportHeading("Year") << "\n";
  for (const PeriodFigures& year : years) out << ReportLine(year, std::to_string(year.year));
  out << "\n" << kReportLegend;
}

}  // namespace

void WriteSummaryJson(const Summaries& summaries, std::string_view file,
                      const SummaryCounts& counts, TextOutput& out) {
  out << "{\n  \"file\": " << JsonString(file)
      << ",\n  \"records\": " << std::to_string(counts.records)
      << ",\n  \"unread\": " << std::to_string(counts.unread) << ",\n  \"months\": ";
  WriteJsonEntries(summaries.months, out);
  out << ",\n  \"years\": ";
  WriteJsonEntries(summaries.years, out);
  out << "\n}\n";
}

void WriteSummaryCsv(std::span<const PeriodFigures> entries, TextOutput& out) {
  const auto columns = FigureColumns();
  for (std::size_t i = 0; i < columns.size(); ++i) out << (i ? "," : "") << columns[i].key;
  out << "\r\n";
  for (const PeriodFigures& entry : entries) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
      out << (i ? "," : "") << Shown(columns[i], columns[i].value(entry));
    }
    out << "\r\n";
  }
}

void WriteSummaryReport(const Summaries& summaries, std::string_view file,
                        const SummaryCounts& counts, bool by_year, TextOutput& out) {
  if (summaries.years.empty()) {
    out << "No day of " << file << " falls in the period asked for.\n";
  } else if (by_year) {
    WriteYears(summaries.years, file, out);
  }
  for (std::size_t i = 0; !by_year && i < summaries.years.size(); ++i) {
    if (i) out << "\n\n";
    WriteYear(summaries.months, summaries.years[i], file, out);
  }
  out << "\n"
      << std::to_string(counts.records) << " records read, " << std::to_string(counts.unread)
      << " with a date that does not read.\n";
}

}  // namespace nimbrel
