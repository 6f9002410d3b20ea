// Appends days to arbitrary diary files, and checks that:
// - reading gives the same records and failures wherever the file's blocks
//   happen to break (the input is read once alone and once after a long
//   plain record that puts a block's end inside it);
// - a day appended goes after the end of what is read (the file's end or
//   its end mark), leaves every earlier byte as it was, and reads back as
//   one more record after all the earlier ones;
// - a day whose write, trim or sync fails leaves the file byte for byte as
//   it was.
#include <fuzzer/FuzzedDataProvider.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/fault_sink.h"
#include "diary/diary_appender.h"
#include "diary/listing_reader.h"
#include "diary_file/diary_reader.h"
#include "diary_file/record_line.h"
#include "support/memory_files.h"
#include "support/recording_faults.h"

// A broken promise stops the run and names itself.
#define REQUIRE(promise) ((promise) ? void() : Broken(#promise, __LINE__))

namespace {

using nimbrel::DiaryRecord;
using nimbrel::testing::FileOp;
using nimbrel::testing::MemoryFiles;
using nimbrel::testing::RecordingFaults;

const std::string kDiaryFile(nimbrel::kDiaryFileName);

[[noreturn]] void Broken(const char* promise, int line) {
  std::fprintf(stderr, "broken promise at line %d: %s\n", line, promise);
  std::abort();
}

using Fields = std::vector<std::string>;

Fields FieldsOf(const DiaryRecord& record) {
  Fields fields;
  for (auto field : nimbrel::kFileOrder) fields.push_back(record.*field);
  return fields;
}

struct Reading {
  std::vector<Fields> records;
  std::vector<int> codes;
  Fields last;  // the current record when the reading stopped
  bool operator==(const Reading&) const = default;
  bool Clean() const { return codes.empty(); }
};

Reading ReadAll(const std::string& bytes) {
  MemoryFiles files;
  files.Put(kDiaryFile, bytes);
  RecordingFaults faults;
  Reading reading;
  DiaryRecord record;
  try {
    nimbrel::ListingReader diary(files, faults);
    while (diary.Next(record)) {
      reading.records.push_back(FieldsOf(record));
    }
  } catch (const nimbrel::ReturnToMainMenu&) {
  }
  for (const auto& [code, location] : faults.raised) reading.codes.push_back(code);
  reading.last = FieldsOf(record);
  REQUIRE(files.open_count() == 0);
  return reading;
}

// One plain record that fills exactly `length` bytes (at least 41), its
// last field as long as it needs to be.
std::string Padding(std::size_t length, std::vector<Fields>& records) {
  DiaryRecord record;
  for (auto field : nimbrel::kFileOrder) record.*field = "1";
  const std::size_t shortest = nimbrel::RecordLine(record).size();
  record.snow = std::string(length - shortest + 1, 'x');
  records.push_back(FieldsOf(record));
  return nimbrel::RecordLine(record);
}

// Where the appender puts a day: at the first end mark in the last 128
// bytes, or at the end.
std::size_t WhereDaysGo(const std::string& bytes) {
  const std::size_t from = bytes.size() > 128 ? bytes.size() - 128 : 0;
  return std::min(bytes.find('\x1A', from), bytes.size());
}

// A field as the add screen can give it: the typed bytes the line editor
// takes, and no double quote.
std::string TypedField(FuzzedDataProvider& input) {
  std::string field;
  for (char c : input.ConsumeRandomLengthString(24)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F && c != '"') field += c;
  }
  return field;
}

void CheckBlocks(const std::string& bytes, std::size_t block_break) {
  const Reading alone = ReadAll(bytes);
  std::vector<Fields> expected;
  const std::size_t cut = block_break % (bytes.size() + 1);
  const std::string padding = Padding(nimbrel::DiaryReader::kBlockSize - cut, expected);
  expected.insert(expected.end(), alone.records.begin(), alone.records.end());
  const Reading padded = ReadAll(padding + bytes);
  REQUIRE(padded.records == expected);
  REQUIRE(padded.codes == alone.codes);
  // A record cut short keeps what it held in the fields it did not reach.
  REQUIRE(alone.records.empty() || padded.last == alone.last);
}

// How a day's write is made to fail, if at all.
struct Failure {
  bool wanted;
  FileOp step;
  std::size_t torn_bytes;
};

void CheckAppend(const std::string& before, const DiaryRecord& day, const Failure& failure) {
  MemoryFiles files;
  files.Put(kDiaryFile, before);
  if (failure.wanted) {
    files.FailOn(kDiaryFile, failure.step, ENOSPC);
    files.SetTornWriteBytes(failure.torn_bytes);
  }
  RecordingFaults faults;
  try {
    nimbrel::DiaryAppender diary(files, faults);
    diary.Write(day);
  } catch (const nimbrel::ReturnToMainMenu&) {
  }
  REQUIRE(files.open_count() == 0);
  const std::string& after = files.Get(kDiaryFile);
  if (!faults.raised.empty()) {
    REQUIRE(after == before);
    return;
  }

  const std::string line = nimbrel::RecordLine(day);
  const std::size_t start = WhereDaysGo(before);
  REQUIRE(after.size() >= start + line.size());
  REQUIRE(after.compare(0, start, before, 0, start) == 0);
  REQUIRE(after.ends_with(line));
  const std::string between = after.substr(start, after.size() - start - line.size());
  REQUIRE(between.empty() || between == "\r\n" || between == "\n");

  // A file that read cleanly up to where the day went reads on into the day.
  // (An end mark before that place, as when more than the last 128 bytes
  // follow it, ends every reading before the day.)
  const Reading earlier = ReadAll(before);
  if (before.find('\x1A') < start) return;
  if (!earlier.Clean() || ReadAll(before.substr(0, start)) != earlier) return;
  const Reading now = ReadAll(after);
  REQUIRE(now.Clean());
  std::vector<Fields> expected = earlier.records;
  expected.push_back(FieldsOf(day));
  REQUIRE(now.records == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  DiaryRecord day;
  for (auto field : nimbrel::kFileOrder) day.*field = TypedField(input);
  const auto block_break = input.ConsumeIntegral<std::uint16_t>();
  const bool check_blocks = input.ConsumeBool();
  constexpr FileOp kFailingSteps[] = {FileOp::kWrite, FileOp::kTruncate, FileOp::kSync};
  const Failure failure{input.ConsumeBool(), input.PickValueInArray(kFailingSteps),
                        input.ConsumeIntegralInRange<std::size_t>(0, 200)};
  const std::string bytes = input.ConsumeRemainingBytesAsString();

  if (check_blocks) CheckBlocks(bytes, block_break);
  CheckAppend(bytes, day, failure);
  return 0;
}
