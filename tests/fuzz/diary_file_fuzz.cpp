// Appends days to arbitrary diary files, and checks that:
// - reading gives the same records and failures wherever the file's blocks
//   happen to break (the input is read once alone and once after a long
//   plain record that puts a block's end inside it);
// - a day appended leaves every earlier byte as it was but for an end mark
//   and its padding near the end, and reads back as a record of its own
//   after all the earlier ones (and after the record the file's end cut
//   short, completed), wherever the earlier reading did not stop at a
//   field too long;
// - a day whose write, trim or sync fails leaves the file byte for byte as
//   it was.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "console/error_codes.h"
#include "console/fault_sink.h"
#include "diary/diary_appender.h"
#include "diary/listing_reader.h"
#include "diary_file/diary_reader.h"
#include "diary_file/record_line.h"
#include "support/memory_files.h"
#include "support/piece_sizes.h"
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
  for (const auto& [code, location] : faults.raised) reading.codes.push_back(code.number);
  reading.last = FieldsOf(record);
  REQUIRE(files.open_count() == 0);
  return reading;
}

// Plain records that fill exactly `length` bytes (0, or at least 41), each
// last field as long as it needs to be.
std::string Padding(std::size_t length, std::vector<Fields>& records) {
  DiaryRecord record;
  for (auto field : nimbrel::kFileOrder) record.*field = "1";
  record.snow.clear();
  const std::size_t shortest = nimbrel::RecordLine(record).size();
  std::string padding;
  for (std::size_t size : nimbrel::testing::PieceSizes(
           length, shortest, shortest + nimbrel::FieldReader::kLongestField)) {
    record.snow = std::string(size - shortest, 'x');
    records.push_back(FieldsOf(record));
    padding += nimbrel::RecordLine(record);
  }
  return padding;
}

// What may pad an end mark.
bool IsPadding(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0' || c == '\x1A';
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

// The records as the commands read them, each text viewed where it was
// read, and how the reading ended; or, with `Record` DiaryRecord, as the
// listings read them.
template <typename Record>
std::pair<std::vector<Fields>, nimbrel::RecordRead> ReadWith(const std::string& bytes) {
  MemoryFiles files;
  files.Put(kDiaryFile, bytes);
  std::unique_ptr<nimbrel::OpenFile> file;
  REQUIRE(files.Open(kDiaryFile, nimbrel::OpenMode::kRead, file) == 0);
  nimbrel::DiaryReader reader(*file);
  std::vector<Fields> records;
  Record record;
  nimbrel::RecordRead read;
  while ((read = reader.Next(record)) == nimbrel::RecordRead::kRecord) {
    const nimbrel::RecordTexts texts = record;
    Fields& fields = records.emplace_back();
    for (auto text : nimbrel::kTextsInFileOrder) fields.emplace_back(texts.*text);
  }
  return {records, read};
}

void CheckBlocks(const std::string& bytes, std::size_t block_break) {
  REQUIRE(ReadWith<nimbrel::RecordTexts>(bytes) == ReadWith<DiaryRecord>(bytes));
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

  // Only an end mark and its padding, within the last 128 bytes, may have
  // been written over.
  const std::string line = nimbrel::RecordLine(day);
  REQUIRE(after.ends_with(line));
  std::size_t kept = 0;
  while (kept < before.size() && kept < after.size() && before[kept] == after[kept]) ++kept;
  if (kept < before.size()) {
    REQUIRE(before[kept] == '\x1A' && before.size() - kept <= 128);
    for (std::size_t i = kept; i < before.size(); ++i) REQUIRE(IsPadding(before[i]));
  }

  // The day reads back as the last record, after every earlier one and the
  // record cut short, if any, completed.
  const Reading earlier = ReadAll(before);
  const bool too_long =
      !earlier.codes.empty() && earlier.codes.back() == nimbrel::error::kLineTooLong.number;
  if (too_long) return;
  const Reading now = ReadAll(after);
  REQUIRE(now.Clean());
  const std::size_t completed = earlier.Clean() ? 0 : 1;
  REQUIRE(now.records.size() == earlier.records.size() + completed + 1);
  REQUIRE(std::equal(earlier.records.begin(), earlier.records.end(), now.records.begin()));
  REQUIRE(now.records.back() == FieldsOf(day));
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
