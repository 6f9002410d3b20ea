#include "commands/export_output.h"

#include <array>
#include <cstdint>
#include <string>

#include "console/line_conversion.h"
#include "console/text_encoders.h"
#include "figures/day_reading.h"

namespace nimbrel {
namespace {

struct ExportColumn {
  std::string_view key;
  std::string DiaryRecord::*field;
};

constexpr auto kColumns = std::to_array<ExportColumn>({
    {"month", &DiaryRecord::month},
    {"day", &DiaryRecord::day},
    {"year", &DiaryRecord::year},
    {"high", &DiaryRecord::high},
    {"low", &DiaryRecord::low},
    {"barometer", &DiaryRecord::barometer},
    {"dry_bulb", &DiaryRecord::dry_bulb},
    {"wet_bulb", &DiaryRecord::wet_bulb},
    {"precip", &DiaryRecord::precip},
    {"snow", &DiaryRecord::snow},
});
static_assert(kColumns.size() == kFileOrder.size());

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
  std::string quoted = "\"";
  for (const char c : text) {
    quoted += c;
    if (c == '"') quoted += c;
  }
  out.Stored(quoted + "\"");
}

std::string DateText(const DiaryRecord& record) {
  const auto date = ReadDate(record);
  return date ? IsoDate(*date) : std::string();
}

}  // namespace

RecordExport::RecordExport(ExportFormat format, TextOutput& out) : format_(format), out_(out) {}

void RecordExport::Start() {
  if (format_ == ExportFormat::kJson) {
    json_.BeginArray(JsonLayout::Lines(2, 0));
    return;
  }
  out_ << "record,date";
  for (const ExportColumn& column : kColumns) out_ << "," << column.key;
  out_ << "\r\n";
}

void RecordExport::Add(const DiaryRecord& record) {
  if (records_ == 0) Start();
  ++records_;
  const std::string date = DateText(record);
  if (format_ == ExportFormat::kJson) {
    AddJson(record, date);
  } else {
    AddCsv(record, date);
  }
}

void RecordExport::AddCsv(const DiaryRecord& record, const std::string& date) {
  out_ << std::to_string(records_) << "," << date;
  for (const ExportColumn& column : kColumns) {
    out_ << ",";
    AppendCsvField(Trim(record.*column.field), out_);
  }
  out_ << "\r\n";
}

void RecordExport::AddJson(const DiaryRecord& record, const std::string& date) {
  json_.BeginObject()
      .Key("record")
      .Whole(static_cast<std::int64_t>(records_))
      .Key("date")
      .String(date);
  for (const ExportColumn& column : kColumns) {
    json_.Key(column.key).Cp437String(Trim(record.*column.field), LineEnds::kKept);
  }
  json_.EndObject();
  out_.Filled();
}

void RecordExport::Finish() {
  if (records_ == 0) Start();
  if (format_ == ExportFormat::kJson) {
    json_.EndArray();
    out_ << "\n";
  }
}

}  // namespace nimbrel
