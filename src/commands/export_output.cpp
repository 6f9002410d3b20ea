#include "commands/export_output.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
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

// What stands between a row's values, in the row's order: before its
// number, before its date, before each column's text, and after the last.
// Each is kept padded to a piece of fixed length, copied as one.
struct RowPiece {
  static constexpr std::size_t kPadded = 32;
  std::array<char, kPadded> bytes{};
  std::size_t size = 0;
};
using RowPieces = std::array<RowPiece, kColumns.size() + 3>;

RowPieces PiecesOf(const std::array<std::string, kColumns.size() + 3>& texts) {
  RowPieces pieces;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    std::copy(texts[i].begin(), texts[i].end(), pieces[i].bytes.begin());
    pieces[i].size = texts[i].size();
  }
  return pieces;
}

// A CSV row's: commas, and the line end.
const RowPieces& CsvPieces() {
  static const RowPieces pieces = [] {
    std::array<std::string, kColumns.size() + 3> texts;
    texts.fill(",");
    texts.front() = "";
    texts.back() = "\r\n";
    return PiecesOf(texts);
  }();
  return pieces;
}

// A JSON record's, as its object is written on one line: the members'
// names, and the quotes around the texts.
const RowPieces& JsonPieces() {
  static const RowPieces pieces = [] {
    const std::string between(JsonLayout::Inline().between);
    std::array<std::string, kColumns.size() + 3> texts;
    texts.front() = "{" + std::string(JsonName("record").text());
    texts[1] = between + std::string(JsonName("date").text()) + "\"";
    for (std::size_t i = 0; i < kColumns.size(); ++i)
      texts[i + 2] = "\"" + between + std::string(JsonName(kColumns[i].key).text()) + "\"";
    texts.back() = "\"}";
    return PiecesOf(texts);
  }();
  return pieces;
}

// Each column's field in file order.
constexpr auto kColumnFields = [] {
  std::array<std::size_t, kColumns.size()> fields{};
  for (std::size_t i = 0; i < kColumns.size(); ++i) {
    for (std::size_t k = 0; k < kTextsInFileOrder.size(); ++k) {
      if (kTextsInFileOrder[k] == kColumns[i].field) fields[i] = k;
    }
  }
  return fields;
}();

char* PutPiece(const RowPiece& piece, char* into) {
  std::memcpy(into, piece.bytes.data(), RowPiece::kPadded);
  return into + piece.size;
}

// A text copied as one piece of a fixed length where that many bytes may
// be read from it, as nearly always; else byte by byte, as a call to the
// library's copy would cost more than these short texts.
char* PutText(std::string_view text, std::size_t readable, char* into) {
  constexpr std::size_t kPiece = 16;
  if (text.size() <= kPiece && readable >= kPiece) {
    std::memcpy(into, text.data(), kPiece);
    return into + text.size();
  }
  for (const char c : text) *into++ = c;
  return into;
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

void RecordExport::Add(const PlainRecordReader& record, std::size_t number) {
  if (AddWhole(record, number)) return;
  Add(record.texts(), number);
}

bool RecordExport::AddWhole(const PlainRecordReader& record, std::size_t number) {
  const bool json = format_ == ExportFormat::kJson;
  using Kind = PlainRecordReader::Kind;
  if (record.Holds(Kind::kNotAscii | (json ? Kind::kBackslash : Kind::kComma))) return false;
  if (records_ == 0) Start();
  ++records_;
  const RowPieces& pieces = json ? JsonPieces() : CsvPieces();
  char* at = PutPiece(pieces[0], row_.data());
  at = std::to_chars(at, at + 24, number).ptr;
  at = WriteIsoDate(record.date(), PutPiece(pieces[1], at));
  for (std::size_t i = 0; i < kColumnFields.size(); ++i) {
    const std::size_t field = kColumnFields[i];
    at = PutText(record.text(field), record.readable(field), PutPiece(pieces[i + 2], at));
  }
  at = PutPiece(pieces.back(), at);
  const std::string_view row(row_.data(), static_cast<std::size_t>(at - row_.data()));
  if (json) {
    json_.Written(row);
  } else {
    out_.gathered().append(row);
  }
  out_.Gathered();
  return true;
}

void RecordExport::AddCsv(const RecordTexts& record, const std::string& date) {
  std::string& out = out_.gathered();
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
