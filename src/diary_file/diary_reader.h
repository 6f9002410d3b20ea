// The one reader of the diary file, for the listings and the commands alike:
// record by record from the first byte, in the same small memory whatever
// the file's length.
//
// A record is ten quoted fields; commas and line ends both separate fields,
// so a record may run over several lines. Blank lines before a record are
// passed over. The end of the file ends the diary, and so does a Ctrl-Z
// where a record would start that nothing but blanks, tabs, line ends, NUL
// bytes and further marks follow; a mark that more records follow is passed over.
#pragma once

#include <cstddef>

#include "diary_file/diary_record.h"
#include "fields/field_reader.h"
#include "platform/files.h"

namespace nimbrel {

// How reading the next record came out.
enum class RecordRead {
  kRecord,    // a whole record
  kEnd,       // the end of the diary
  kCutShort,  // the file ended inside the record: the fields read until then
              // hold their new texts, the others their old ones
  kTooLong,   // a field of the record is longer than any a line holds
              // (FieldReader::kLongestField): a bad record, which ends the
              // diary, or which a reader that passes over such records has
              // passed over, reading on after it
  kFailed,    // the file failed to read where a record would start; inside a
              // record a failure is kCutShort, with failure() set
};

// What a record with a field too long does to the reading: it ends the
// diary, as the listings read it, or it is passed over as one bad record
// and the reading goes on after it, as the commands read it (in a file
// whose size bounds the passing; in a pipe or a device it ends the diary).
enum class LongFields { kEndTheDiary, kPassOver };

class DiaryReader {
 public:
  static constexpr std::size_t kBlockSize = FieldReader::kBlockSize;

  // Reads `file` from its first byte; the file must outlive the reader.
  explicit DiaryReader(OpenFile& file, LongFields long_fields = LongFields::kEndTheDiary)
      : fields_(file), long_fields_(long_fields) {}

  // Reads the next record into `record`. After anything but a record (or a
  // bad record passed over), the reader answers the same again.
  RecordRead Next(DiaryRecord& record);
  // The same, the texts viewed where they were read, until the next read.
  RecordRead Next(RecordTexts& record);
  // Reads the next record straight from the file's bytes with `take`, as
  // FieldReader::NextPlain does, its ten fields in file order. False, with
  // nothing read, when no record follows or it is not of that form: Next
  // reads it then.
  template <typename Take>
  bool NextPlain(Take&& take) {
    if (ended_ != RecordRead::kRecord || fields_.EndOfRecords()) return false;
    if (!fields_.NextPlain<kFileOrder.size()>(take)) return false;
    ++records_;
    return true;
  }
  // Where a field's text that starts at `text` ends: its closing quote, or
  // nullptr when none comes before `end`.
  static const char* TextEnd(const char* text, const char* end) {
    return FieldReader::TextEnd(text, end);
  }
  // Whether a field's text ends at `at`, its closing quote.
  static bool EndsText(const char* at, const char* end) { return FieldReader::EndsText(at, end); }
  // The errno value of the read that failed, or 0.
  int failure() const { return failure_; }
  // The whole records read so far.
  std::size_t records() const { return records_; }
  // The bad records passed over so far.
  std::size_t passed() const { return passed_; }

 private:
  FieldReader fields_;
  LongFields long_fields_;
  std::size_t passed_ = 0;
  DiaryRecord held_;  // a record read by the whole grammar, for its texts
  RecordRead ended_ = RecordRead::kRecord;
  int failure_ = 0;
  std::size_t records_ = 0;
};

}  // namespace nimbrel
