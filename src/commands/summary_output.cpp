#include "commands/summary_output.h"

#include <cstdint>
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

void WriteJsonValue(const FigureValue& value, Quantity quantity, Units units, JsonWriter& json) {
  const std::string shown = ShownValue(value, quantity, units);
  if (shown.empty()) {
    json.Null();
  } else if (quantity == Quantity::kDate) {
    json.String(shown);
  } else if (quantity == Quantity::kFlag) {
    json.Bool(shown != "0");
  } else {
    json.NumberText(shown);
  }
}

void WriteJsonHeader(std::string_view file, const SummaryCounts& counts, Units units,
                     JsonWriter& json) {
  json.BeginObject(JsonLayout::Lines(2, 0)).Key("file").String(ShownName(file)).Key("station");
  WriteStationJson(counts.station, json);
  json.Key("units")
      .String(units == Units::kMetric ? "metric" : "us")
      .Key("records")
      .Whole(static_cast<std::int64_t>(counts.records))
      .Key("unread")
      .Whole(static_cast<std::int64_t>(counts.unread));
}

void WriteJsonEntry(const PeriodFigures& entry, Units units, JsonWriter& json, bool strict) {
  json.BeginObject();
  for (const FigureColumn& column : FigureColumns()) {
    if (column.key == "month" && entry.month == 0) continue;
    json.Key(column.key);
    WriteJsonValue(ValueOf(column, entry, strict), column.quantity, units, json);
  }
  json.EndObject();
}

// The months go out as they are gathered; the years, at most one for each
// four-digit year, are held for the second array.
void WriteSummaryJson(const DiaryDays& days, std::string_view file, const SummaryCounts& counts,
                      const SummaryForm& form, TextOutput& out) {
  JsonWriter json(out.gathered());
  WriteJsonHeader(file, counts, form.units, json);
  json.Key("months").BeginArray(JsonLayout::Lines(4, 2));
  std::vector<PeriodFigures> years;
  EachYear(days, [&](const YearFigures& year) {
    for (const PeriodFigures& month : year.months) {
      WriteJsonEntry(month, form.units, json, form.strict);
      out.Gathered();
    }
    years.push_back(year.year);
  });
  json.EndArray().Key("years").BeginArray(JsonLayout::Lines(4, 2));
  for (const PeriodFigures& year : years) WriteJsonEntry(year, form.units, json, form.strict);
  json.EndArray().EndObject();
  out << "\n";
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
