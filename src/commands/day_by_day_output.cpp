/*
 * Lays out a diary's months day by day as a paged text report, as CSV rows or as one JSON
 * document. Each writer walks the months with EachMonthByDay. The report looks its figures up by
 * key through Named, while the CSV rows and JSON days take every day column in table order.
 * WriteMonth puts a report page together from DaysTable, MonthLineText and DeparturesLine.
 * SummaryForm carries the units, the strict rule and the normals; where its normals pointer is
 * null, the departures and their legend are left out.
 */
#include "commands/day_by_day_output.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "commands/report_table.h"
#include "commands/shown_name.h"
#include "commands/station_text.h"
#include "console/text_encoders.h"
#include "figures/count_limits.h"
#include "figures/month_by_day.h"

namespace nimbrel {
namespace {

constexpr int kReportColumns = 80;
constexpr std::string_view kNoFigure = "--";
constexpr std::string_view kNotHeld = "M";
constexpr std::string_view kLeftOut = "left out";
constexpr std::string_view kNewPage = "\f";

// The columns of the days' table; degree days are shown whole.
// clang-format off
constexpr auto kDayTableColumns = std::to_array<HeadedColumn>({
    {"", "High", "high"}, {"", "Low", "low"}, {"Daily", "mean", "mean"},
    {"Heat", "dd", "hdd", 0}, {"Cool", "dd", "cdd", 0},
    {"", "Precip", "precip"}, {"", "Snow", "snow"},
});
// clang-format on

// A piece of a line of the month's figures: its words, then the figure of
// the key; a day count's words are followed by its limit in the units shown
// and a colon. A date is its day of the month, and the piece is left out
// when there is none.
struct MonthPiece {
  std::string_view words;
  std::string_view key;
  // With no places given, the choice of decimals is left to ShownIn; 0 asks for whole numbers.
  std::optional<int> places = std::nullopt;
};
using MonthLine = std::span<const MonthPiece>;

// The headings and words are code page 437: 0xF2 is "≥", 0xF3 "≤", 0xF8 "°".
// clang-format off
constexpr auto kMeans = std::to_array<MonthPiece>({
    {"Mean high ", "high_mean"}, {", mean low ", "low_mean"}, {", mean ", "mean"}});
constexpr auto kExtremes = std::to_array<MonthPiece>({
    {"Highest ", "high_max"}, {" on day ", "high_max_date"},
    {", lowest ", "low_min"}, {" on day ", "low_min_date"}});
constexpr auto kDegreeDays = std::to_array<MonthPiece>({
    {"Heating degree days ", "hdd", 0}, {", cooling degree days ", "cdd", 0}});
constexpr auto kPrecipitation = std::to_array<MonthPiece>({
    {"Precipitation ", "precip_total"}, {", the most in a day ", "precip_max"},
    {" on day ", "precip_max_date"}});
constexpr auto kTemperatureDays = std::to_array<MonthPiece>({
    {"Days of a high ", "days_high_ge_90"}, {", ", "days_high_le_32"},
    {", of a low ", "days_low_le_32"}, {", ", "days_low_le_0"}});
constexpr auto kPrecipitationDays = std::to_array<MonthPiece>({
    {"Days of precipitation ", "days_precip_ge_001"}, {", ", "days_precip_ge_010"},
    {", ", "days_precip_ge_100"}});
// clang-format on
constexpr auto kMonthLines = std::to_array<MonthLine>(
    {kMeans, kExtremes, kDegreeDays, kPrecipitation, kTemperatureDays, kPrecipitationDays});

// The literals break after \xF8 because a hex escape takes in every hex digit that follows, and
// both F and C are hex digits. Joined up, "\xF8F" would be read as one escape too large for a
// char.
constexpr std::string_view kLegend =
    "Heat and cool: degree days from 65 \xF8"
    "F, a day's from its mean. Precip T: a trace.\n"
    "Snow Y or N: whether a day of precipitation was one of snow. --: the day\n"
    "has no such reading. M: a day the diary does not hold.\n";
constexpr std::string_view kNormalsLegend =
    "Dep: the day's mean less the normal mean of the month. Departures: the\n"
    "month's figure less its normal.\n";
constexpr std::string_view kLegendMetric =
    "Heat and cool: degree days in \xF8"
    "C from 18.3 \xF8"
    "C (65 \xF8"
    "F), a day's from its mean.\n"
    "Precip T: a trace. Snow Y or N: whether a day of precipitation was one of\n"
    "snow. --: the day has no such reading. M: a day the diary does not hold.\n";

// Finds a column by its exact key. An unknown key yields the first column, not an error, so a key
// misspelt in the tables above would show another figure under its words. The span must not be
// empty, since front() needs an element.
template <typename Column>
const Column& Named(std::span<const Column> columns, std::string_view key) {
  for (const Column& column : columns) {
    if (column.key == key) return column;
  }
  return columns.front();
}

std::string DayText(const HeadedColumn& column, const CalendarDay& day, Units units) {
  const DayColumn& figure = Named(DayColumns(), column.key);
  const FigureValue value = figure.value(day);
  // Flags are settled first, as they have no amount to convert: no value gives an empty cell, 0
  // gives N and any other number Y.
  if (figure.quantity == Quantity::kFlag) {
    if (!value.number) return {};
    return value.number->numerator == 0 ? "N" : "Y";
  }
  // Tested before the number, so a day with a trace shows T whatever amount the figure holds.
  if (column.key == "precip" && day.figures && day.figures->trace) return "T";
  if (!value.number) return std::string(kNoFigure);
  return ShownIn(*value.number, figure.quantity, units, column.places).Text();
}

// A day's mean less the normal mean of its month; a difference of degrees.
std::optional<ExactFigure> DepartureOf(const CalendarDay& day, const Normals& normals) {
  return DayDeparture(Named(DayColumns(), "mean").value(day).number, day.date.month, normals);
}

std::string DepartureText(const CalendarDay& day, const Normals& normals, Units units) {
  const auto departure = DepartureOf(day, normals);
  if (!departure) return std::string(kNoFigure);
  // Shown as degree days and not as a temperature, because a difference converts by scale alone: 9
  // degrees F of departure are 5 degrees C, while a reading of 9 F is about -12.8 C.
  return ShownIn(*departure, Quantity::kDegreeDays, units, 1).Text();
}

// Builds two heading rows, then a row for each calendar day. The Dep cell is added right after the
// mean in the headings and in the rows by the same test, which keeps them in step; a change to one
// loop needs the same change in the other.
std::string DaysTable(const MonthByDay& month, Units units, const Normals* normals) {
  std::vector<std::string> upper = {""}, lower = {"Day"};
  for (const HeadedColumn& column : kDayTableColumns) {
    upper.emplace_back(column.upper);
    lower.emplace_back(column.lower);
    if (normals && column.key == "mean") {
      upper.emplace_back("");
      lower.emplace_back("Dep");
    }
  }
  // One flag for each headed column, then a last one for the unheaded column that holds the M.
  // Without normals that is 8 flags and a ninth, with normals 9 and a tenth. The size is taken
  // here because the headings are moved into the table just below.
  std::vector<bool> left(upper.size(), false);
  left.push_back(true);
  ReportTable table(std::move(left));
  table.Add(std::move(upper));
  table.Add(std::move(lower));
  for (const CalendarDay& day : month.days) {
    std::vector<std::string> row = {std::to_string(day.date.day)};
    for (const HeadedColumn& column : kDayTableColumns) {
      // A day the diary does not hold gets empty cells, which push its M out past the last headed
      // column; a held day that lacks a reading shows "--" instead.
      row.push_back(day.figures ? DayText(column, day, units) : "");
      if (normals && column.key == "mean") {
        row.push_back(day.figures ? DepartureText(day, *normals, units) : "");
      }
    }
    if (!day.figures) row.emplace_back(kNotHeld);
    table.Add(std::move(row));
  }
  return table.Text();
}

// A figure left out under the strict rules says so after its words: a
// blank there would read as a figure lost.
std::string MonthLineText(MonthLine line, const PeriodFigures& month, Units units, bool strict) {
  std::string text;
  for (const MonthPiece& piece : line) {
    const FigureColumn& figure = Named(FigureColumns(), piece.key);
    const FigureValue value = ValueOf(figure, month, strict);
    std::string words(piece.words);
    // Only keys with a count limit get it added to their words, so the tables above leave the
    // limits out and the heading follows the units shown.
    if (const CountLimit* limit = CountLimitOf(piece.key)) {
      words.append(LimitHeading(*limit, units)).append(": ");
    }
    // A date brings its words only when it is there, so a month with no highest reading and no
    // date for it gives "Highest --" and not "Highest -- on day --".
    if (figure.quantity == Quantity::kDate) {
      if (value.date) text.append(words).append(std::to_string(value.date->day));
      continue;
    }
    text.append(words).append(
        value.left_out ? std::string(kLeftOut)
        : value.number ? ShownIn(*value.number, figure.quantity, units, piece.places).Text()
                       : std::string(kNoFigure));
  }
  return text + "\n";
}

// The month's departures from normal, by the summary's figures; degree
// days whole. A piece with words after its figure is an aside, passed over
// where the figure is left out.
struct DeparturePiece {
  std::string_view words;
  std::string_view key;
  std::optional<int> places = std::nullopt;
  std::string_view after = {};
};
// The two pieces that begin with a line break start the lines below the heading, so they must stay
// first on their lines if the order changes.
constexpr auto kDeparturePieces = std::to_array<DeparturePiece>({
    {"\nMean high ", "high_mean_departure"},
    {", mean low ", "low_mean_departure"},
    {", mean ", "mean_departure"},
    {"\nPrecipitation ", "precip_total_departure"},
    {" (", "precip_total_percent", std::nullopt, "% of normal)"},
    {", heating dd ", "hdd_departure", 0},
    {", cooling dd ", "cdd_departure", 0},
});

std::string DeparturesLine(const PeriodFigures& month, const Normals& normals, Units units,
                           bool strict) {
  std::string line = "Departures from normal (" + NormalsName(normals) + "):";
  // The column functions take a run of months beside the month itself; here the run is this one
  // month, viewed in place and not copied.
  const std::span<const PeriodFigures> months(&month, 1);
  for (const DeparturePiece& piece : kDeparturePieces) {
    const NormalColumn& column = Named(NormalColumns(), piece.key);
    const FigureValue value = column.value(month, months, normals, strict);
    // Without this skip, a strict month with its precipitation left out would read "Precipitation
    // left out (left out% of normal)". A percentage that is merely absent is still written, as
    // "(--% of normal)".
    if (value.left_out && !piece.after.empty()) continue;
    line.append(piece.words)
        .append(value.left_out ? std::string(kLeftOut)
                : value.number ? ShownIn(*value.number, column.quantity, units, piece.places).Text()
                               : std::string(kNoFigure))
        .append(piece.after);
  }
  return line + "\n";
}

// Writes one page: title, units, the days' table, the month's lines, the counts of missing days,
// the departures if there are normals, and the legends. The pieces that hold code page 437 bytes
// go out through Stored, while the title with the file's name goes through <<.
void WriteMonth(const MonthByDay& month, std::string_view file, const SummaryForm& form,
                TextOutput& out) {
  const Units units = form.units;
  const bool strict = form.strict;
  const bool metric = units == Units::kMetric;
  const std::string title = std::string(MonthName(month.month.month)) + " " +
                            std::to_string(month.month.year) + " day by day, ";
  // The name gets what the title leaves of the 80 columns: a title of 25 characters leaves 55. The
  // subtraction is unsigned, so the title must never grow past 80.
  out << title << ShortenedName(file, kReportColumns - title.size()) << "\n\n";
  out.Stored(metric ? "Temperature \xF8"
                      "C, precipitation mm\n\n"
                    : "Temperature \xF8"
                      "F, precipitation inches\n\n");
  out.Stored(DaysTable(month, units, form.normals) + "\n");
  for (const MonthLine line : kMonthLines)
    out.Stored(MonthLineText(line, month.month, units, strict));
  const auto missing = [&](ReadingKind reading) {
    return std::to_string(month.month.Of(reading).missing);
  };
  out << "Days missing: high " << missing(ReadingKind::kHigh) << ", low "
      << missing(ReadingKind::kLow) << ", precipitation " << missing(ReadingKind::kPrecip) << "\n";
  if (form.normals) out.Stored(DeparturesLine(month.month, *form.normals, units, strict));
  out << "\n";
  out.Stored(metric ? kLegendMetric : kLegend);
  if (form.normals) out.Stored(kNormalsLegend);
}

void WriteJsonDay(const CalendarDay& day, const SummaryForm& form, JsonWriter& json) {
  json.BeginObject();
  for (const DayColumn& column : DayColumns()) {
    json.Key(column.key);
    WriteJsonValue(column.value(day), column.quantity, form.units, json);
  }
  // The key appears on every day or on none, by the form and not by the day, so all the day
  // objects of a document have the same keys.
  if (form.normals) {
    json.Key("mean_departure");
    WriteJsonValue({DepartureOf(day, *form.normals), std::nullopt}, Quantity::kDegreeDays,
                   form.units, json);
  }
  json.EndObject();
}

}  // namespace

void WriteDayByDayReport(const DiaryDays& days, std::string_view file, const SummaryCounts& counts,
                         const SummaryForm& form, TextOutput& out) {
  bool any = false;
  EachMonthByDay(days, [&](const MonthByDay& month) {
    // The form feed goes before each month but the first, so three months have two between them
    // and none trails the last. The same flag then tells WriteReportEnd whether a month was
    // written at all.
    if (any) out << kNewPage;
    WriteMonth(month, ReportName(counts.station, file), form, out);
    any = true;
  });
  WriteReportEnd(any, file, counts, out);
}

void WriteDayByDayCsv(const DiaryDays& days, const SummaryForm& form, TextOutput& out) {
  const auto columns = DayColumns();
  for (std::size_t i = 0; i < columns.size(); ++i) out << (i ? "," : "") << columns[i].key;
  // No comma is put between mean_departure and the normals' header, nor before the normals' fields
  // in the rows, so both of those texts must bring their own. Header and rows must change
  // together.
  if (form.normals) out << ",mean_departure" << kNormalsCsvHeader;
  out << "\r\n";
  EachMonthByDay(days, [&](const MonthByDay& month) {
    // Days the diary does not hold get a row too, so a month's rows run through its calendar
    // without gaps.
    for (const CalendarDay& day : month.days) {
      for (std::size_t i = 0; i < columns.size(); ++i) {
        out << (i ? "," : "") << ShownValue(columns[i].value(day), columns[i].quantity, form.units);
      }
      if (form.normals) {
        out << ","
            << ShownValue({DepartureOf(day, *form.normals), std::nullopt}, Quantity::kDegreeDays,
                          form.units)
            << NormalsCsvFields(*form.normals);
      }
      out << "\r\n";
    }
  });
}

void WriteDayByDayJson(const DiaryDays& days, std::string_view file, const SummaryCounts& counts,
                       const SummaryForm& form, TextOutput& out) {
  // The writer appends to the text gathered in out, so nothing may be sent to out by << until the
  // JSON written so far is complete.
  JsonWriter json(out.gathered());
  WriteJsonHeader(file, counts, form.units, json, form.normals, days.degree_days());
  // WriteJsonHeader leaves the document's object open; the months are added to it as one more key,
  // and the last EndObject below closes it.
  json.Key("months").BeginArray(JsonLayout::Lines(4, 2));
  EachMonthByDay(days, [&](const MonthByDay& month) {
    json.BeginObject(JsonLayout::Hanging(5)).Key("month");
    WriteJsonEntry(month.month, form.units, json, form.strict, form.normals);
    json.Key("days").BeginArray(JsonLayout::Lines(6, 5));
    for (const CalendarDay& day : month.days) WriteJsonDay(day, form, json);
    json.EndArray().EndObject();
    // Called once a month's object is closed, so out can deal with the gathered text month by
    // month and not only at the end.
    out.Gathered();
  });
  json.EndArray().EndObject();
  out << "\n";
}

}  // namespace nimbrel
