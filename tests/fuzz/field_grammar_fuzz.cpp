// Reads arbitrary bytes as quoted fields, the text of both of the program's
// files, and checks that:
// - the fields, where the reading stops and why, and the records of one
//   field each with what passes between them, are the same wherever the
//   file's blocks happen to break (the input is read once alone and once
//   after fields that put a block's end inside it);
// - no field read is longer than the longest a field may be;
// - a line of fields written after bytes that read cleanly, with the line
//   break the writer puts in front of it, reads back as those fields after
//   all the earlier ones.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fields/field_reader.h"
#include "fields/field_writer.h"
#include "support/memory_files.h"
#include "support/piece_sizes.h"

// A broken promise stops the run and names itself.
#define REQUIRE(promise) ((promise) ? void() : Broken(#promise, __LINE__))

namespace {

using nimbrel::FieldReader;
using nimbrel::testing::OpenedBytes;

[[noreturn]] void Broken(const char* promise, int line) {
  std::fprintf(stderr, "broken promise at line %d: %s\n", line, promise);
  std::abort();
}

// Each field, and whether it was read whole.
struct Step {
  bool whole;
  std::string field;
  bool operator==(const Step&) const = default;
};

struct Reading {
  std::vector<Step> steps;
  bool too_long = false;
  bool operator==(const Reading&) const = default;
  bool Clean() const { return !too_long && (steps.empty() || steps.back().whole); }
  std::vector<std::string> Fields() const {
    std::vector<std::string> fields;
    for (const Step& step : steps) fields.push_back(step.field);
    return fields;
  }
};

Reading ReadAll(const std::string& bytes) {
  const OpenedBytes opened(bytes);
  FieldReader reader(*opened.file);
  Reading reading;
  while (!reader.AtEnd()) {
    Step step{false, "before"};
    step.whole = reader.Next(step.field);
    if (reader.FieldTooLong()) break;
    REQUIRE(step.field.size() <= FieldReader::kLongestField);
    reading.steps.push_back(step);
    if (!step.whole) break;
  }
  reading.too_long = reader.FieldTooLong();
  REQUIRE(reader.TakeFailure() == 0);
  return reading;
}

// Records of one field each, as EndOfRecords sees what stands between them.
struct Records {
  std::vector<std::string> records;
  std::optional<std::uint64_t> end_mark;  // from the end of the file
  bool operator==(const Records&) const = default;
};

Records ReadRecords(const std::string& bytes) {
  const OpenedBytes opened(bytes);
  FieldReader reader(*opened.file);
  Records read;
  std::string field;
  while (!reader.EndOfRecords()) {
    if (!reader.Next(field)) return read;
    read.records.push_back(field);
  }
  if (reader.end_mark()) read.end_mark = bytes.size() - *reader.end_mark();
  const std::size_t mark = bytes.size() - read.end_mark.value_or(0);
  REQUIRE(!read.end_mark || bytes[mark] == '\x1A');
  return read;
}

void CheckBlocks(const std::string& bytes, std::size_t block_break) {
  const Reading alone = ReadAll(bytes);
  const Records alone_records = ReadRecords(bytes);
  const std::size_t cut = block_break % (bytes.size() + 1);
  // Quoted fields, each with its CR LF: kBlockSize - cut bytes in all.
  std::string padding;
  Reading expected;
  Records expected_records;
  for (std::size_t size : nimbrel::testing::PieceSizes(FieldReader::kBlockSize - cut, 4,
                                                       FieldReader::kLongestField + 4)) {
    expected.steps.push_back({true, std::string(size - 4, 'p')});
    expected_records.records.push_back(expected.steps.back().field);
    padding += "\"" + expected.steps.back().field + "\"\r\n";
  }
  expected.steps.insert(expected.steps.end(), alone.steps.begin(), alone.steps.end());
  expected.too_long = alone.too_long;
  REQUIRE(ReadAll(padding + bytes) == expected);
  if (alone.too_long) return;
  expected_records.records.insert(expected_records.records.end(), alone_records.records.begin(),
                                  alone_records.records.end());
  expected_records.end_mark = alone_records.end_mark;
  REQUIRE(ReadRecords(padding + bytes) == expected_records);
}

// A field as the program writes one: no double quote.
std::string WritableField(FuzzedDataProvider& input) {
  std::string field;
  for (char c : input.ConsumeRandomLengthString(24)) {
    if (c != nimbrel::kFieldQuote) field += c;
  }
  return field;
}

void CheckWrittenLine(const std::string& bytes, const std::vector<std::string>& fields) {
  const Reading earlier = ReadAll(bytes);
  if (!earlier.Clean()) return;
  const std::vector<std::string_view> views(fields.begin(), fields.end());
  const char last = bytes.empty() ? '\n' : bytes.back();
  const std::string after =
      bytes + std::string(nimbrel::LineBreakAfter(last)) + nimbrel::QuotedLine(views);
  const Reading now = ReadAll(after);
  REQUIRE(now.Clean());
  std::vector<std::string> expected = earlier.Fields();
  expected.insert(expected.end(), fields.begin(), fields.end());
  REQUIRE(now.Fields() == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  std::vector<std::string> fields(input.ConsumeIntegralInRange<std::size_t>(1, 10));
  for (std::string& field : fields) field = WritableField(input);
  const auto block_break = input.ConsumeIntegral<std::uint16_t>();
  const std::string bytes = input.ConsumeRemainingBytesAsString();

  CheckBlocks(bytes, block_break);
  CheckWrittenLine(bytes, fields);
  return 0;
}
