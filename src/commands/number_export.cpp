#include "commands/number_export.h"

#include <array>
#include <optional>
#include <string_view>

#include "console/line_conversion.h"
#include "console/text_encoders.h"
#include "figures/day_reading.h"
#include "figures/figure_units.h"

namespace nimbrel {
namespace {

// One record's values as text, empty for none: numbers, "true", "false".
struct NumberRow {
  std::string date;
  std::array<std::string, 8> values;
};

constexpr auto kValueNames = std::to_array<std::string_view>(
    {"high", "low", "barometer", "dry_bulb", "wet_bulb", "precip", "trace", "snow"});

// A reading in `units`: as the diary holds it in US units, else converted
// and rounded to the metric unit's decimals.
std::string Reading(std::optional<Billionths> value, Quantity quantity, Units units) {
  if (!value) return {};
  const std::optional<int> places =
      units == Units::kUs ? std::optional<int>(ExactDecimal::kMostScale) : std::nullopt;
  return ShownIn({*value, 1}, quantity, units, places).Trimmed().Text();
}

std::string Truth(bool value) {
  return value ? "true" : "false";
}

std::string Snow(std::string_view stored) {
  stored = Trim(stored);
  if (stored == "Y" || stored == "y") return Truth(true);
  if (stored == "N" || stored == "n") return Truth(false);
  return {};
}

NumberRow RowOf(const RecordTexts& record, Units units) {
  const DayFigures figures = ReadFigures(record);
  const auto date = ReadDate(record);
  return {date ? IsoDate(*date) : std::string(),
          {Reading(figures.high, Quantity::kTemperature, units),
           Reading(figures.low, Quantity::kTemperature, units),
           Reading(figures.barometer, Quantity::kPressure, units),
           Reading(ReadNumber(record.dry_bulb), Quantity::kTemperature, units),
           Reading(ReadNumber(record.wet_bulb), Quantity::kTemperature, units),
           Reading(figures.precip, Quantity::kPrecipitation, units),
           figures.precip ? Truth(figures.trace) : std::string(), Snow(record.snow)}};
}

std::string JsonValue(const std::string& value) {
  return value.empty() ? "null" : value;
}

}  // namespace

NumberExport::NumberExport(ExportFormat format, Units units, TextOutput& out)
    : format_(format), units_(units), out_(out) {}

void NumberExport::Start() {
  if (format_ == ExportFormat::kJson) {
    out_ << "{\"units\": " << JsonString(UnitsName(units_)) << ", \"records\": [";
    return;
  }
  out_ << "record,date";
  for (const std::string_view name : kValueNames) out_ << "," << name;
  out_ << "\r\n";
}

void NumberExport::Add(const RecordTexts& record) {
  if (records_ == 0) Start();
  ++records_;
  const NumberRow row = RowOf(record, units_);
  if (format_ == ExportFormat::kCsv) {
    out_ << std::to_string(records_) << "," << row.date;
    for (const std::string& value : row.values) out_ << "," << value;
    out_ << "\r\n";
    return;
  }
  out_ << (records_ > 1 ? ",\n  " : "\n  ") << "{\"record\": " << std::to_string(records_)
       << ", \"date\": " << (row.date.empty() ? "null" : JsonString(row.date));
  for (std::size_t i = 0; i < kValueNames.size(); ++i) {
    out_ << ", \"" << kValueNames[i] << "\": " << JsonValue(row.values[i]);
  }
  out_ << "}";
}

void NumberExport::Finish() {
  if (records_ == 0) Start();
  if (format_ == ExportFormat::kJson) out_ << (records_ ? "\n]}\n" : "]}\n");
}

}  // namespace nimbrel
