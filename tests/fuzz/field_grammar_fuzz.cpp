// Reads arbitrary bytes as quoted fields, the text of both of the program's
// files, and checks that:
// - the fields, the bytes seen where each would start, and where the
//   reading stops are the same wherever the file's blocks happen to break
//   (the input is read once alone and once after a long field that puts a
//   block's end inside it);
// - a line of fields written after bytes that read cleanly, with the line
//   break the writer puts in front of it, reads back as those fields after
//   all the earlier ones.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fields/field_reader.h"
#include "fields/field_writer.h"
#include "support/memory_files.h"

// A broken promise stops the run and names itself.
#define REQUIRE(promise) ((promise) ? void() : Broken(#promise, __LINE__))

namespace {

using nimbrel::FieldReader;
using nimbrel::testing::MemoryFiles;

const std::string kName = "fields.txt";

[[noreturn]] void Broken(const char* promise, int line) {
  std::fprintf(stderr, "broken promise at line %d: %s\n", line, promise);
  std::abort();
}

// What the reader met at each field's start, and the field.
struct Step {
  bool end_mark_next;
  bool whole;
  std::string field;
  bool operator==(const Step&) const = default;
};

struct Reading {
  std::vector<Step> steps;
  bool operator==(const Reading&) const = default;
  bool Clean() const { return steps.empty() || steps.back().whole; }
  std::vector<std::string> Fields() const {
    std::vector<std::string> fields;
    for (const Step& step : steps) fields.push_back(step.field);
    return fields;
  }
};

Reading ReadAll(const std::string& bytes) {
  MemoryFiles files;
  files.Put(kName, bytes);
  std::unique_ptr<nimbrel::OpenFile> file;
  files.Open(kName, nimbrel::OpenMode::kRead, file);
  FieldReader reader(*file);
  Reading reading;
  while (!reader.AtEnd()) {
    Step step{reader.NextIs('\x1A'), false, "before"};
    step.whole = reader.Next(step.field);
    reading.steps.push_back(step);
    if (!step.whole) break;
  }
  REQUIRE(reader.TakeFailure() == 0);
  return reading;
}

void CheckBlocks(const std::string& bytes, std::size_t block_break) {
  const Reading alone = ReadAll(bytes);
  const std::size_t cut = block_break % (bytes.size() + 1);
  // One quoted field and its CR LF: kBlockSize - cut bytes in all.
  const std::string padding(FieldReader::kBlockSize - cut - 4, 'p');
  Reading expected{{{false, true, padding}}};
  expected.steps.insert(expected.steps.end(), alone.steps.begin(), alone.steps.end());
  REQUIRE(ReadAll("\"" + padding + "\"\r\n" + bytes) == expected);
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
