/*
 * Writes diary records as CSV or as a JSON array, one at a time as they are added. The first
 * record brings out the heading, and Finish must follow the last one to close the array. Both
 * formats carry the record's number, its date in ISO form and the stored fields in the order of
 * one table.
 */
#include "climate/export_output.h"

#include <array>
#include <string>

#include "climate/day_reading.h"
#include "climate/json_text.h"
#include "climate/summary_output.h"

namespace nimbrel {
namespace {

struct ExportColumn {
  std::string_view key;
  StoredField field;
};

// This order is the order of the output's columns and members; each value is looked up by its
// field, so the order need not match the record's.
constexpr std::array<ExportColumn, kStoredFieldCount> kColumns = {{
    {"month", kMonthField},
    {"day", kDayField},
    {"year", kYearField},
    {"high", kHighField},
    {"low", kLowField},
    {"barometer", kBarometerField},
    {"dry_bulb", kDryBulbField},
    {"wet_bulb", kWetBulbField},
    {"precip", kPrecipField},
    {"snow", kSnowField},
}};

// One look at each byte: fields are short and many.
bool NeedsQuotes(std::string_view text) {
  for (const char c : text) {
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  }
  return false;
}

// A CSV field: in quotes, its quotes doubled, when it holds a comma, a line
// end or a quote.
void AppendCsvField(std::string_view text, TextOutput& out) {
  if (!NeedsQuotes(text)) {
    out.Stored(text);
    return;
  }
  // The text 5"a becomes "5""a".
  std::string quoted = "\"";
  for (const char c : text) {
    quoted += c;
    if (c == '"') quoted += c;
  }
  out.Stored(quoted + "\"");
}

// An unreadable date gives empty text, and the record is still exported with its fields as stored.
std::string DateText(const StoredRecord& record) {
  const auto date = ReadDate(record);
  return date ? IsoDate(*date) : std::string();
}

}  // namespace

RecordExport::RecordExport(ExportFormat format, TextOutput& out) : format_(format), out_(out) {}

void RecordExport::Start() {
  if (format_ == ExportFormat::kJson) {
    out_ << "[";
    return;
  }
  out_ << "record,date";
  for (const ExportColumn& column : kColumns) out_ << "," << column.key;
  out_ << "\r\n";
}

void RecordExport::Add(const StoredRecord& record) {
  // The count is still 0 only before the first record, so the heading is written once.
  if (records_ == 0) Start();
  ++records_;
  const std::string date = DateText(record);
  if (format_ == ExportFormat::kJson) {
    AddJson(record, date);
  } else {
    AddCsv(record, date);
  }
}

void RecordExport::AddCsv(const StoredRecord& record, const std::string& date) {
  out_ << std::to_string(records_) << "," << date;
  for (const ExportColumn& column : kColumns) {
    out_ << ",";
    AppendCsvField(Trimmed(record[column.field]), out_);
  }
  out_ << "\r\n";
}

void RecordExport::AddJson(const StoredRecord& record, const std::string& date) {
  // The separator goes before a record rather than after it, since it is not known here whether
  // another follows.
  out_ << (records_ > 1 ? ",\n  " : "\n  ") << "{\"record\": " << std::to_string(records_)
       << ", \"date\": " << JsonString(date);
  for (const ExportColumn& column : kColumns) {
    out_ << ", " << JsonString(column.key) << ": "
         << JsonString(Utf8(Trimmed(record[column.field])));
  }
  out_ << "}";
}

void RecordExport::Finish() {
  // With no records the heading is still due: CSV gives its heading line alone, JSON gives [] on
  // one line.
  if (records_ == 0) Start();
  if (format_ == ExportFormat::kJson) out_ << (records_ ? "\n]\n" : "]\n");
}

}  // namespace nimbrel
