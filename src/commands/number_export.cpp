/*
 * Writes diary records as CSV or JSON, with their readings as numbers in US or metric units. Add
 * turns a record into a NumberRow and writes it in the chosen format. The opening is written by
 * the first Add, or by Finish when there was none, so an export without records still has its
 * header or its empty list. Finish must come last, and once, as it closes what Start opened in
 * JSON.
 */
#include "commands/number_export.h"

#include <array>
#include <optional>
#include <string_view>

#include "console/line_conversion.h"
#include "figures/day_reading.h"
#include "figures/figure_units.h"

namespace nimbrel {
namespace {

// One record's values: a reading's number as JSON writes it, or nothing.
struct NumberRow {
  // Empty when the record's date does not read; JSON then gets null and CSV an empty cell.
  std::string date;
  // In the order of kReadingNames, as Add pairs names and values by index.
  std::array<std::optional<std::string>, 6> readings;
  std::optional<bool> trace;
  std::optional<bool> snow;
};

constexpr auto kReadingNames =
    std::to_array<std::string_view>({"high", "low", "barometer", "dry_bulb", "wet_bulb", "precip"});

// A reading in `units`: as the diary holds it in US units, else converted
// and rounded to the metric unit's decimals.
std::optional<std::string> Reading(std::optional<Billionths> value, Quantity quantity,
                                   Units units) {
  if (!value) return std::nullopt;
  // US units ask for the most decimals, so the stored value is not rounded to fewer; metric units
  // name no count and leave it to ShownIn.
  const std::optional<int> places =
      units == Units::kUs ? std::optional<int>(ExactDecimal::kMostScale) : std::nullopt;
  return ShownIn({*value, 1}, quantity, units, places).Trimmed().Text();
}

std::optional<bool> Snow(std::string_view stored) {
  stored = Trim(stored);
  // Only a single Y or N, in either case, is an answer; other text is unknown, not false.
  if (stored == "Y" || stored == "y") return true;
  if (stored == "N" || stored == "n") return false;
  return std::nullopt;
}

NumberRow RowOf(const RecordTexts& record, Units units) {
  const DayFigures figures = ReadFigures(record);
  const auto date = ReadDate(record);
  // The trace is given only beside a precipitation reading; without one it is unknown, not false.
  return {date ? IsoDate(*date) : std::string(),
          {Reading(figures.high, Quantity::kTemperature, units),
           Reading(figures.low, Quantity::kTemperature, units),
           Reading(figures.barometer, Quantity::kPressure, units),
           Reading(ReadNumber(record.dry_bulb), Quantity::kTemperature, units),
           Reading(ReadNumber(record.wet_bulb), Quantity::kTemperature, units),
           Reading(figures.precip, Quantity::kPrecipitation, units)},
          figures.precip ? std::optional<bool>(figures.trace) : std::nullopt,
          Snow(record.snow)};
}

// An unknown is an empty cell here and null in Truth, so neither format shows it as false.
std::string_view CsvTruth(std::optional<bool> value) {
  if (!value) return "";
  return *value ? "true" : "false";
}

void Truth(JsonWriter& json, std::optional<bool> value) {
  if (value) {
    json.Bool(*value);
  } else {
    json.Null();
  }
}

}  // namespace

NumberExport::NumberExport(ExportFormat format, Units units, TextOutput& out)
    : format_(format), units_(units), out_(out) {}

void NumberExport::Start() {
  if (format_ == ExportFormat::kJson) {
    json_.BeginObject()
        .Key("units")
        .String(UnitsName(units_))
        .Key("records")
        .BeginArray(JsonLayout::Lines(2, 0));
    return;
  }
  out_ << "record,date";
  for (const std::string_view name : kReadingNames) out_ << "," << name;
  out_ << ",trace,snow\r\n";
}

// The number is written as the caller gives it; records_ serves only to tell whether the opening
// has been written.
void NumberExport::Add(const RecordTexts& record, std::size_t number) {
  if (records_ == 0) Start();
  ++records_;
  const NumberRow row = RowOf(record, units_);
  if (format_ == ExportFormat::kCsv) {
    out_ << std::to_string(number) << "," << row.date;
    for (const auto& reading : row.readings) out_ << "," << reading.value_or("");
    out_ << "," << CsvTruth(row.trace) << "," << CsvTruth(row.snow) << "\r\n";
    return;
  }
  json_.BeginObject().Key("record").Whole(static_cast<std::int64_t>(number)).Key("date");
  if (row.date.empty()) {
    json_.Null();
  } else {
    json_.String(row.date);
  }
  for (std::size_t i = 0; i < kReadingNames.size(); ++i) {
    json_.Key(kReadingNames[i]);
    if (row.readings[i]) {
      json_.NumberText(*row.readings[i]);
    } else {
      json_.Null();
    }
  }
  Truth(json_.Key("trace"), row.trace);
  Truth(json_.Key("snow"), row.snow);
  json_.EndObject();
  out_.Gathered();
}

void NumberExport::Finish() {
  if (records_ == 0) Start();
  if (format_ == ExportFormat::kJson) {
    json_.EndArray().EndObject();
    out_ << "\n";
  }
}

}  // namespace nimbrel
