#include "commands/site_figures.h"

#include <array>

#include "commands/summary_output.h"
#include "console/text_encoders.h"

namespace nimbrel {
namespace {

// clang-format off
constexpr auto kTemperatureColumns = std::to_array<SiteFigure>({
    {"high_missing", "No hi"}, {"low_missing", "No lo"},
    {"high_mean", "Mean high"}, {"low_mean", "Mean low"}, {"mean", "Daily mean"},
    {"high_max", "Max high"}, {"high_max_date", "Date"},
    {"low_min", "Min low"}, {"low_min_date", "Date"},
    {"hdd", "Heat dd"}, {"cdd", "Cool dd"},
    {"days_high_ge_90", "High &ge;90", "High &ge;32.2"}, {"days_high_le_32", "High &le;32", "High &le;0"},
    {"days_low_le_32", "Low &le;32", "Low &le;0"}, {"days_low_le_0", "Low &le;0", "Low &le;-17.8"},
});
constexpr auto kPrecipitationColumns = std::to_array<SiteFigure>({
    {"days", "Days"}, {"precip_missing", "No precip"}, {"precip_total", "Total"},
    {"precip_max", "Most in a day"}, {"precip_max_date", "Date"},
    {"days_precip_ge_001", "Days &ge;0.01", "Days &ge;0.25"},
    {"days_precip_ge_010", "Days &ge;0.10", "Days &ge;2.5"},
    {"days_precip_ge_100", "Days &ge;1.00", "Days &ge;25.4"},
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
    {"days_high_ge_90", "Days of a high &ge;90", "Days of a high &ge;32.2"},
    {"days_high_le_32", "Days of a high &le;32", "Days of a high &le;0"},
    {"days_low_le_32", "Days of a low &le;32", "Days of a low &le;0"},
    {"days_low_le_0", "Days of a low &le;0", "Days of a low &le;-17.8"},
    {"days_precip_ge_001", "Days of precipitation &ge;0.01", "Days of precipitation &ge;0.25"},
    {"days_precip_ge_010", "Days of precipitation &ge;0.10", "Days of precipitation &ge;2.5"},
    {"days_precip_ge_100", "Days of precipitation &ge;1.00", "Days of precipitation &ge;25.4"},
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

template <typename Column>
const Column* Named(std::span<const Column> columns, std::string_view key) {
  for (const Column& column : columns) {
    if (column.key == key) return &column;
  }
  return nullptr;
}

}  // namespace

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

std::string ShownFigure(std::string_view key, const ShownEntry& shown, Units units) {
  if (const FigureColumn* column = Named(FigureColumns(), key)) {
    return ShownValue(ValueOf(*column, shown.entry, false), column->quantity, units);
  }
  const NormalColumn* normal = Named(NormalColumns(), key);
  if (!normal || !shown.normals) return {};
  return ShownValue(normal->value(shown.entry, shown.months, *shown.normals), normal->quantity,
                    units);
}

std::string PeriodOf(const PeriodFigures& entry) {
  return entry.month ? MonthPeriod(entry.year, entry.month) : YearPeriod(entry.year);
}

std::string UnitOf(Quantity quantity, Units units) {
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
