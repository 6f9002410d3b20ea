#include "commands/export_output.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "console/line_conversion.h"
#include "console/text_encoders.h"
#include "figures/day_reading.h"

namespace nimbrel {
namespace {

struct ExportColumn {
  std::string_view key;
  std::string_view RecordTexts::*field;
};

constexpr auto kColumns = std::to_array<ExportColumn>({
    {"month", &RecordTexts::month},
    {"day", &RecordTexts::day},
    {"year", &RecordTexts::year},
    {"high", &RecordTexts::high},
    {"low", &RecordTexts::low},
    {"barometer", &RecordTexts::barometer},
    {"dry_bulb", &RecordTexts::dry_bulb},
    {"wet_bulb", &RecordTexts::wet_bulb},
    {"precip", &RecordTexts::precip},
    {"snow", &RecordTexts::snow},
});
static_assert(kColumns.size() == kFileOrder.size());

// The bytes a CSV field holds as they are: printable ASCII but the comma
// and the quote. A field of these alone, as nearly all are, is copied out
// whole; any other byte needs quotes around the field or becomes UTF-8.
constexpr std::array<bool, 256> kPlainInCsv = [] {
  std::array<bool, 256> plain{};
  for (int c = ' '; c < 0x7F; ++c) plain[static_cast<std::size_t>(c)] = c != ',' && c != '"';
  return plain;
}();

bool PlainInCsv(std::string_view text) {
  for (const char c : text) {
    if (!kPlainInCsv[static_cast<unsigned char>(c)]) return false;
  }
  return true;
}

bool NeedsQuotes(std::string_view text) {
  return text.find_first_of(",\"\r\n") != std::string_view::npos;
}

// A CSV field in UTF-8: in quotes, its quotes doubled, when it holds a
// comma, a line end or a quote.
void AppendCsvField(std::string_view text, std::string& out) {
  if (PlainInCsv(text)) {
    out.append(text);
    return;
  }
  if (!NeedsQuotes(text)) {
    AppendCp437AsUtf8(text, out, LineEnds::kKept);
    return;
  }
  std::string quoted = "\"";
  for (const char c : text) {
    quoted += c;
    if (c == '"') quoted += c;
  }
  AppendCp437AsUtf8(quoted + "\"", out, LineEnds::kKept);
}

// A row is written whole into a piece of this many bytes, byte by byte,
// when each of its texts is plain and no longer than kShortText: nearly
// every row of a diary, written with no call for each of its short texts.
constexpr std::size_t kShortText = 32;
constexpr std::size_t kRowBytes = 512;

// The row of a record numbered `number`, or false when it is not so plain.
bool AppendPlainRow(std::size_t number, std::string_view date, const RecordTexts& record,
                    std::string& out) {
  char row[kRowBytes];
  char* at = std::to_chars(row, row + kRowBytes, number).ptr;
  *at++ = ',';
  for (const char c : date) *at++ = c;
  for (const ExportColumn& column : kColumns) {
    const std::string_view text = Trim(record.*column.field);
    if (text.size() > kShortText || !PlainInCsv(text)) return false;
    *at++ = ',';
    for (const char c : text) *at++ = c;
  }
  *at++ = '\r';
  *at++ = '\n';
  out.append(row, static_cast<std::size_t>(at - row));
  return true;
}

// The names of a JSON record's members, escaped once for every record.
struct MemberNames {
  JsonName record{"record"};
  JsonName date{"date"};
  std::vector<JsonName> columns;
};

const MemberNames& JsonNames() {
  static const MemberNames names = [] {
    MemberNames made;
    for (const ExportColumn& column : kColumns) made.columns.emplace_back(column.key);
    return made;
  }();
  return names;
}

std::string DateText(const RecordTexts& record) {
  CalendarDate date;
  return ReadDate(record, date) ? IsoDate(date) : std::string();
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

void RecordExport::Add(const RecordTexts& record, std::size_t number) {
  if (records_ == 0) Start();
  ++records_;
  number_ = number;
  const std::string date = DateText(record);
  if (format_ == ExportFormat::kJson) {
    AddJson(record, date);
  } else {
    AddCsv(record, date);
  }
}

void RecordExport::AddCsv(const RecordTexts& record, const std::string& date) {
  std::string& out = out_.gathered();
  if (AppendPlainRow(number_, date, record, out)) {
    out_.Gathered();
    return;
  }
  out += std::to_string(number_);
  out += ',';
  out += date;
  for (const ExportColumn& column : kColumns) {
    out += ',';
    AppendCsvField(Trim(record.*column.field), out);
  }
  out += "\r\n";
  out_.Gathered();
}

void RecordExport::AddJson(const RecordTexts& record, const std::string& date) {
  const MemberNames& names = JsonNames();
  json_.BeginWholeObject()
      .Key(names.record)
      .Whole(static_cast<std::int64_t>(number_))
      .Key(names.date)
      .String(date);
  for (std::size_t i = 0; i < kColumns.size(); ++i) {
    json_.Key(names.columns[i]).Cp437String(Trim(record.*kColumns[i].field), LineEnds::kKept);
  }
  json_.EndObject();
  out_.Gathered();
}

void RecordExport::Finish() {
  if (records_ == 0) Start();
  if (format_ == ExportFormat::kJson) {
    json_.EndArray();
    out_ << "\n";
  }
}

}  // namespace nimbrel
