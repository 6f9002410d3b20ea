/*
 * Ties each figure of the site's tables to the column that computes it and to a heading in either
 * system of units, then writes its value as HTML text. The tables hold only keys and bare
 * headings. Found resolves them all on first use and keeps the result for the life of the program,
 * looked up by the address of a table's entry. A caller must therefore pass on the very entries it
 * got from the four table functions, by reference and never as copies, to HeadingIn and
 * AppendShownFigure.
 */
#include "commands/site_figures.h"

#include <array>
#include <unordered_map>

#include "commands/summary_output.h"
#include "console/text_encoders.h"
#include "figures/count_limits.h"

namespace nimbrel {
namespace {

// clang-format off
constexpr auto kTemperatureColumns = std::to_array<SiteFigure>({
    {"high_missing", "No hi"}, {"low_missing", "No lo"},
    {"high_mean", "Mean high"}, {"low_mean", "Mean low"}, {"mean", "Daily mean"},
    {"high_max", "Max high"}, {"high_max_date", "Date"},
    {"low_min", "Min low"}, {"low_min_date", "Date"},
    {"hdd", "Heat dd"}, {"cdd", "Cool dd"},
    {"days_high_ge_90", "High"}, {"days_high_le_32", "High"},
    {"days_low_le_32", "Low"}, {"days_low_le_0", "Low"},
});
// The three plain "Days" headings are told apart by the limit HeadingOf adds to each.
constexpr auto kPrecipitationColumns = std::to_array<SiteFigure>({
    {"days", "Days"}, {"precip_missing", "No precip"}, {"precip_total", "Total"},
    {"precip_max", "Most in a day"}, {"precip_max_date", "Date"},
    {"days_precip_ge_001", "Days"}, {"days_precip_ge_010", "Days"},
    {"days_precip_ge_100", "Days"},
    {"days_trace", "Trace days"}, {"days_snow", "Snow days"}, {"baro_mean", "Mean barometer"},
});
constexpr auto kMonthFigureRows = std::to_array<SiteFigure>({
    {"days", "Days in the diary"},
    {"high_mean", "Mean high"}, {"low_mean", "Mean low"}, {"mean", "Daily mean"},
    {"high_max", "Highest"}, {"high_max_date", "Date of the highest"},
    {"low_min", "Lowest"}, {"low_min_date", "Date of the lowest"},
    {"hdd", "Heating degree days"}, {"cdd", "Cooling degree days"},
    {"precip_total", "Precipitation"}, {"precip_max", "Most in a day"},
    {"precip_max_date", "Date of the most"},
    {"days_high_ge_90", "Days of a high"}, {"days_high_le_32", "Days of a high"},
    {"days_low_le_32", "Days of a low"}, {"days_low_le_0", "Days of a low"},
    {"days_precip_ge_001", "Days of precipitation"}, {"days_precip_ge_010", "Days of precipitation"},
    {"days_precip_ge_100", "Days of precipitation"},
    {"days_trace", "Trace days"}, {"days_snow", "Snow days"}, {"baro_mean", "Mean barometer"},
    {"high_missing", "Days missing the high"}, {"low_missing", "Days missing the low"},
    {"precip_missing", "Days missing the precipitation"},
});
constexpr auto kNormalFigures = std::to_array<SiteFigure>({
    {"high_mean_normal", "Normal mean high"}, {"high_mean_departure", "Mean high, departure"},
    {"low_mean_normal", "Normal mean low"}, {"low_mean_departure", "Mean low, departure"},
    {"mean_normal", "Normal daily mean"}, {"mean_departure", "Daily mean, departure"},
    {"precip_total_normal", "Normal precipitation"},
    {"precip_total_departure", "Precipitation, departure"},
    {"precip_total_percent", "Precipitation, % of normal"},
    {"hdd_normal", "Normal heat dd"}, {"hdd_departure", "Heat dd, departure"},
    {"cdd_normal", "Normal cool dd"}, {"cdd_departure", "Cool dd, departure"},
});
// clang-format on

// The column of a figure's key: of the summary, or of its normals.
struct KeyedColumn {
  // At most one of the two is set, and neither for a key that no column has.
  const FigureColumn* figure = nullptr;
  const NormalColumn* normal = nullptr;
};

// Every key's column.
const KeyedColumn& ColumnOf(std::string_view key) {
  // Pointers to the columns and views of their keys are kept here, so the lists behind both
  // functions must live as long as the program.
  static const auto columns = [] {
    std::unordered_map<std::string_view, KeyedColumn> keyed;
    for (const NormalColumn& column : NormalColumns()) keyed[column.key].normal = &column;
    // Assigned whole and after the normals, so a key found in both lists would keep only its
    // summary column.
    for (const FigureColumn& column : FigureColumns()) keyed[column.key] = {&column, nullptr};
    return keyed;
  }();
  static const KeyedColumn none;
  const auto found = columns.find(key);
  return found == columns.end() ? none : found->second;
}

// The sign is written as an HTML entity, so the heading is finished markup and must not be escaped
// again. "High" with an at_least limit that reads 90 becomes "High", a blank, the sign for at
// least and 90.
std::string HeadingOf(const SiteFigure& figure, Units units) {
  const CountLimit* limit = CountLimitOf(figure.key);
  if (!limit) return std::string(figure.heading);
  return std::string(figure.heading)
      .append(limit->at_least ? " &ge;" : " &le;")
      .append(limit->In(units));
}

// Each figure of the tables with its column and its heading in either
// units, found once for every cell of every page.
struct FoundFigure {
  KeyedColumn column;
  std::array<std::string, 2> headings;  // by Units
};

const FoundFigure& Found(const SiteFigure& figure) {
  // Keyed by address because a key alone is not enough: "days" is headed "Days" in one table and
  // "Days in the diary" in another.
  static const auto found = [] {
    std::unordered_map<const SiteFigure*, FoundFigure> all;
    for (const std::span<const SiteFigure> table :
         {std::span<const SiteFigure>(kTemperatureColumns),
          std::span<const SiteFigure>(kPrecipitationColumns),
          std::span<const SiteFigure>(kMonthFigureRows),
          std::span<const SiteFigure>(kNormalFigures)}) {
      for (const SiteFigure& each : table) {
        // The headings are stored US first and metric second, and HeadingIn uses the value of
        // Units as the index, so the enum must keep that order.
        all[&each] = {ColumnOf(each.key),
                      {HeadingOf(each, Units::kUs), HeadingOf(each, Units::kMetric)}};
      }
    }
    return all;
  }();
  // An entry that is not in one of the four tables, a copy included, makes at() throw
  // std::out_of_range.
  return found.at(&figure);
}

}  // namespace

const std::string& SiteFigure::HeadingIn(Units units) const {
  return Found(*this).headings[static_cast<std::size_t>(units)];
}

std::span<const SiteFigure> TemperatureColumns() {
  return kTemperatureColumns;
}
std::span<const SiteFigure> PrecipitationColumns() {
  return kPrecipitationColumns;
}
std::span<const SiteFigure> MonthFigureRows() {
  return kMonthFigureRows;
}
std::span<const SiteFigure> NormalFigures() {
  return kNormalFigures;
}

void AppendShownFigure(const SiteFigure& figure, const ShownEntry& shown, Units units,
                       std::string& text) {
  // The summary's own column is tried first. A figure of the normals is left blank when the entry
  // comes without normals, as is a key without a column, so the caller still gets an empty cell to
  // close.
  const KeyedColumn& keyed = Found(figure).column;
  if (const FigureColumn* column = keyed.figure) {
    AppendShownValue(ValueOf(*column, shown.entry, false), column->quantity, units, text);
    return;
  }
  const NormalColumn* normal = keyed.normal;
  if (!normal || !shown.normals) return;
  AppendShownValue(normal->value(shown.entry, shown.months, *shown.normals, false),
                   normal->quantity, units, text);
}

std::string PeriodOf(const PeriodFigures& entry) {
  // A month of zero marks the figures of a whole year.
  return entry.month ? MonthPeriod(entry.year, entry.month) : YearPeriod(entry.year);
}

std::string UnitOf(Quantity quantity, Units units) {
  // The unit's name is held in code page 437 and has to become UTF-8 for the page. Only
  // temperatures get the degree sign, as an entity, so this result too is markup and not plain
  // text.
  std::string name;
  AppendCp437AsUtf8(FormOf(quantity, units).name, name);
  return quantity == Quantity::kTemperature ? "&deg;" + name : name;
}

std::string UnitsCaption(Units units) {
  return "temperatures " + UnitOf(Quantity::kTemperature, units) + ", precipitation " +
         UnitOf(Quantity::kPrecipitation, units) + ", barometer " +
         UnitOf(Quantity::kPressure, units);
}

}  // namespace nimbrel
