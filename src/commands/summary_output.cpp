#include "commands/summary_output.h"

#include <cstdio>
#include <string>
#include <vector>

#include "commands/shown_name.h"
#include "commands/station_text.h"
#include "console/text_encoders.h"
#include "figures/period_figures.h"

namespace nimbrel {
namespace {

std::string Shown(const FigureColumn& column, const PeriodFigures& entry, const SummaryForm& form) {
  return ShownValue(ValueOf(column, entry, form.strict), column.quantity, form.units);
}

// Writes a JSON array one entry at a time.
class JsonEntries {
 public:
  JsonEntries(const SummaryForm& form, TextOutput& out) : form_(form), out_(out) { out_ << "["; }
  void Add(const PeriodFigures& entry) {
    out_ << (first_ ? "\n    " : ",\n    ");
    WriteJsonEntry(entry, form_.units, out_, form_.strict);
    first_ = false;
  }
  void Finish() { out_ << (first_ ? "]" : "\n  ]"); }

 private:
  const SummaryForm& form_;
  TextOutput& out_;
  bool first_ = true;
};

void WriteCsvRow(const PeriodFigures& entry, const SummaryForm& form, TextOutput& out) {
  const auto columns = FigureColumns();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    out << (i ? "," : "") << Shown(columns[i], entry, form);
  }
  out << "\r\n";
}

}  // namespace

std::string ShownValue(const FigureValue& value, Quantity quantity, Units units) {
  if (value.date) return IsoDate(*value.date);
  if (!value.number) return {};
  return ShownIn(*value.number, quantity, units).Text();
}

std::string JsonValue(const FigureValue& value, Quantity quantity, Units units) {
  const std::string shown = ShownValue(value, quantity, units);
  if (shown.empty()) return "null";
  if (quantity == Quantity::kDate) return JsonString(shown);
  if (quantity == Quantity::kFlag) return shown == "0" ? "false" : "true";
  return shown;
}

void WriteJsonHeader(std::string_view file, const SummaryCounts& counts, Units units,
                     TextOutput& out) {
  out << "{\n  \"file\": " << JsonString(ShownName(file))
      << ",\n  \"station\": " << StationJson(counts.station)
      << ",\n  \"units\": " << JsonString(units == Units::kMetric ? "metric" : "us")
      << ",\n  \"records\": " << std::to_string(counts.records)
      << ",\n  \"unread\": " << std::to_string(counts.unread);
}

void WriteJsonEntry(const PeriodFigures& entry, Units units, TextOutput& out, bool strict) {
  out << "{";
  bool first = true;
  for (const FigureColumn& column : FigureColumns()) {
    if (column.key == "month" && entry.month == 0) continue;
    out << (first ? "" : ", ") << JsonString(column.key) << ": "
        << JsonValue(ValueOf(column, entry, strict), column.quantity, units);
    first = false;
  }
  out << "}";
}

// The months go out as they are gathered; the years, at most one for each
// four-digit year, are held for the second array.
void WriteSummaryJson(const DiaryDays& days, std::string_view file, const SummaryCounts& counts,
                      const SummaryForm& form, TextOutput& out) {
  WriteJsonHeader(file, counts, form.units, out);
  out << ",\n  \"months\": ";
  JsonEntries months(form, out);
  std::vector<PeriodFigures> years;
  EachYear(days, [&](const YearFigures& year) {
    for (const PeriodFigures& month : year.months) months.Add(month);
    years.push_back(year.year);
  });
  months.Finish();
  out << ",\n  \"years\": ";
  JsonEntries year_entries(form, out);
  for (const PeriodFigures& year : years) year_entries.Add(year);
  year_entries.Finish();
  out << "\n}\n";
}

void WriteSummaryCsv(const DiaryDays& days, const SummaryForm& form, TextOutput& out) {
  const auto columns = FigureColumns();
  for (std::size_t i = 0; i < columns.size(); ++i) out << (i ? "," : "") << columns[i].key;
  out << "\r\n";
  EachYear(days, [&](const YearFigures& year) {
    if (form.by_year) {
      WriteCsvRow(year.year, form, out);
      return;
    }
    for (const PeriodFigures& month : year.months) WriteCsvRow(month, form, out);
  });
}

}  // namespace nimbrel
