#include "fields/append_point.h"

#include <optional>
#include <string_view>
#include <vector>

#include "fields/field_reader.h"
#include "fields/field_writer.h"

namespace nimbrel {

namespace {

// What the line replaces is kept in memory to be put back should its write
// fail, so only a mark this near the end is written over.
constexpr std::uint64_t kEndMarkReach = 128;

// What completes a record that the file's end cut short after `whole`
// fields.
std::string Completion(FieldReader::CutEnd end, std::size_t whole, std::size_t record_fields) {
  std::string text;
  if (end == FieldReader::CutEnd::kInsideQuotes) {
    text += kFieldQuote;
    ++whole;
  }
  if (end != FieldReader::CutEnd::kAfterSeparator) {
    text += whole == record_fields ? kLineEnd : ",";
  }
  if (whole < record_fields) {
    text += QuotedLine(std::vector<std::string_view>(record_fields - whole));
  }
  return text;
}

int ReadBytes(OpenFile& file, std::uint64_t offset, std::size_t count, std::string& bytes) {
  bytes.resize(count);
  std::size_t got = 0;
  const int failure = file.ReadAt(offset, bytes, got);
  bytes.resize(got);
  return failure;
}

// A line of its own at `offset`, after the byte that stands before it.
AppendFailure LineOfItsOwn(OpenFile& file, std::uint64_t offset, AppendPoint& point) {
  point.offset = offset;
  if (offset == 0) return {};
  std::string last;
  if (const int failure = ReadBytes(file, offset - 1, 1, last)) {
    return {failure, AppendStep::kReadEnd};
  }
  if (!last.empty()) point.before = LineBreakAfter(last[0]);
  return {};
}

}  // namespace

AppendFailure FindAppendPoint(OpenFile& file, std::size_t record_fields, AppendPoint& point) {
  std::uint64_t size = 0;
  if (const int failure = file.Size(size)) return {failure, AppendStep::kSize};
  FieldReader reader(file);
  std::vector<std::string> texts(record_fields);
  std::vector<std::string*> fields;
  for (std::string& text : texts) fields.push_back(&text);
  std::size_t whole = record_fields;
  while (whole == record_fields && !reader.EndOfRecords()) whole = reader.Next(fields);
  if (const int failure = reader.TakeFailure()) return {failure, AppendStep::kReadEnd};

  if (reader.FieldTooLong()) return LineOfItsOwn(file, size, point);
  if (whole < record_fields) {
    point.offset = size;
    point.before = Completion(reader.cut_end(), whole, record_fields);
    return {};
  }
  const std::optional<std::uint64_t> mark = reader.end_mark();
  if (!mark || file.AppendOnly() || size - *mark > kEndMarkReach) {
    return LineOfItsOwn(file, size, point);
  }
  if (const int failure = ReadBytes(file, *mark, size - *mark, point.beyond)) {
    return {failure, AppendStep::kReadEnd};
  }
  return LineOfItsOwn(file, *mark, point);
}

}  // namespace nimbrel
