#include "commands/summary_output.h"

#include <algorithm>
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

// A month's normals are its own; a year's, its months'.
std::span<const PeriodFigures> MonthsOf(const PeriodFigures& entry,
                                        std::span<const PeriodFigures> months) {
  return entry.month ? std::span<const PeriodFigures>(&entry, 1) : months;
}

// A name as a CSV field: in quotes, its quotes doubled, when it holds a
// comma, a quote or a line end.
std::string CsvText(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) quoted.append(c == '"' ? 2 : 1, c);
  return quoted + "\"";
}

// The longest text of one value: a number or a date.
constexpr std::size_t kMostShown = ExactDecimal::kMostText;
static_assert(kMostShown >= std::string_view("1993-12-25").size());

// The value's text written at `out` (at most kMostShown bytes), its end
// returned; nothing when the entry has none.
char* WriteShownValue(const FigureValue& value, const UnitForm& form, char* out) {
  if (value.date) {
    const std::string date = IsoDate(*value.date);
    return std::copy(date.begin(), date.end(), out);
  }
  if (value.number) return ShownIn(*value.number, form).Write(out);
  return out;
}

// How the run's rows are written, decided once: each column's unit and
// decimals, and the fields naming the normals.
struct CsvRowForm {
  std::vector<const UnitForm*> figures;  // one for each of FigureColumns()
  std::vector<const UnitForm*> normals;  // one for each of NormalColumns(), with normals
  std::string normals_fields;
  std::size_t most_values = 0;  // the longest the values and their commas can be
};

CsvRowForm RowFormOf(const SummaryForm& form) {
  CsvRowForm row;
  for (const FigureColumn& column : FigureColumns()) {
    row.figures.push_back(&FormOf(column.quantity, form.units));
  }
  if (form.normals) {
    for (const NormalColumn& column : NormalColumns()) {
      row.normals.push_back(&FormOf(column.quantity, form.units));
    }
    row.normals_fields = NormalsCsvFields(*form.normals);
  }
  row.most_values = (row.figures.size() + row.normals.size()) * (kMostShown + 1);
  return row;
}

// The row's values are written straight into the text gathered for
// output, in room made for the longest they can be, which is then cut to
// what they took.
void WriteCsvRow(const PeriodFigures& entry, std::span<const PeriodFigures> months,
                 const SummaryForm& form, const CsvRowForm& row, TextOutput& out) {
  std::string& text = out.gathered();
  const std::size_t start = text.size();
  text.resize(start + row.most_values);
  char* at = text.data() + start;
  const auto columns = FigureColumns();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i) *at++ = ',';
    at = WriteShownValue(ValueOf(columns[i], entry, form.strict), *row.figures[i], at);
  }
  if (form.normals) {
    const auto normals = NormalColumns();
    for (std::size_t i = 0; i < normals.size(); ++i) {
      *at++ = ',';
      at = WriteShownValue(
          normals[i].value(entry, MonthsOf(entry, months), *form.normals, form.strict),
          *row.normals[i], at);
    }
  }
  text.resize(static_cast<std::size_t>(at - text.data()));
  text += row.normals_fields;
  text += "\r\n";
  out.Gathered();
}

}  // namespace

std::string NormalsYears(const Normals& normals) {
  if (!normals.first_year) return {};
  return std::to_string(*normals.first_year) + "-" + std::to_string(*normals.last_year);
}

std::string NormalsName(const Normals& normals) {
  const std::string years = NormalsYears(normals);
  return ShownName(normals.source) + (years.empty() ? "" : " " + years);
}

std::string NormalsCsvFields(const Normals& normals) {
  return "," + CsvText(ShownName(normals.source)) + "," + NormalsYears(normals);
}

std::string ShownValue(const FigureValue& value, Quantity quantity, Units units) {
  std::string text;
  AppendShownValue(value, quantity, units, text);
  return text;
}

void AppendShownValue(const FigureValue& value, Quantity quantity, Units units, std::string& text) {
  char piece[kMostShown];
  text.append(piece, WriteShownValue(value, FormOf(quantity, units), piece));
}

void WriteJsonValue(const FigureValue& value, Quantity quantity, Units units, JsonWriter& json) {
  char piece[kMostShown];
  const std::string_view shown(piece, WriteShownValue(value, FormOf(quantity, units), piece));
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
                     JsonWriter& json, const Normals* normals, DegreeDayRule degree_days) {
  json.BeginObject(JsonLayout::Lines(2, 0)).Key("file").String(ShownName(file)).Key("station");
  WriteStationJson(counts.station, json);
  json.Key("units")
      .String(units == Units::kMetric ? "metric" : "us")
      .Key("records")
      .Whole(static_cast<std::int64_t>(counts.records))
      .Key("unread")
      .Whole(static_cast<std::int64_t>(counts.unread));
  if (degree_days == DegreeDayRule::kWholeDegreeMean) json.Key("degree_days").String("nws");
  if (!normals) return;
  json.Key("normals").BeginObject().Key("source").String(ShownName(normals->source)).Key("station");
  if (normals->station.empty()) {
    json.Null();
  } else {
    json.String(ShownName(normals->station));
  }
  json.Key("years");
  if (normals->first_year) {
    json.String(NormalsYears(*normals));
  } else {
    json.Null();
  }
  json.EndObject();
}

void WriteJsonEntry(const PeriodFigures& entry, Units units, JsonWriter& json, bool strict,
                    const Normals* normals, std::span<const PeriodFigures> months) {
  json.BeginObject();
  for (const FigureColumn& column : FigureColumns()) {
    if (column.key == "month" && entry.month == 0) continue;
    json.Key(column.key);
    WriteJsonValue(ValueOf(column, entry, strict), column.quantity, units, json);
  }
  if (normals) {
    for (const NormalColumn& column : NormalColumns()) {
      json.Key(column.key);
      WriteJsonValue(column.value(entry, MonthsOf(entry, months), *normals, strict),
                     column.quantity, units, json);
    }
  }
  json.EndObject();
}

// The months go out as they are gathered; the years, at most one for each
// four-digit year, are held for the second array.
void WriteSummaryJson(const DiaryDays& days, std::string_view file, const SummaryCounts& counts,
                      const SummaryForm& form, TextOutput& out) {
  JsonWriter json(out.gathered());
  WriteJsonHeader(file, counts, form.units, json, form.normals, days.degree_days());
  json.Key("months").BeginArray(JsonLayout::Lines(4, 2));
  // A year's entry waits for the second array; with normals, its months too.
  std::vector<YearFigures> years;
  EachYear(days, [&](const YearFigures& year) {
    for (const PeriodFigures& month : year.months) {
      WriteJsonEntry(month, form.units, json, form.strict, form.normals);
      out.Gathered();
    }
    years.push_back(form.normals ? year : YearFigures{{}, year.year});
  });
  json.EndArray().Key("years").BeginArray(JsonLayout::Lines(4, 2));
  for (const YearFigures& year : years) {
    WriteJsonEntry(year.year, form.units, json, form.strict, form.normals, year.months);
  }
  json.EndArray().EndObject();
  out << "\n";
}

void WriteSummaryCsv(const DiaryDays& days, const SummaryForm& form, TextOutput& out) {
  const auto columns = FigureColumns();
  for (std::size_t i = 0; i < columns.size(); ++i) out << (i ? "," : "") << columns[i].key;
  if (form.normals) {
    for (const NormalColumn& column : NormalColumns()) out << "," << column.key;
    out << kNormalsCsvHeader;
  }
  out << "\r\n";
  const CsvRowForm row = RowFormOf(form);
  EachYear(days, [&](const YearFigures& year) {
    if (form.by_year) {
      WriteCsvRow(year.year, year.months, form, row, out);
      return;
    }
    for (const PeriodFigures& month : year.months) WriteCsvRow(month, {}, form, row, out);
  });
}

}  // namespace nimbrel
