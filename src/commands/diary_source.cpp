/*
 * Reads a diary's records in order, passing over those with a field too long and remembering each
 * by number. Next gives one record at a time; ReadDays and ReadRecords drain the file, trying the
 * quick plain form before they fall back on Next. Problem, ReadFailed and Passed tell how the
 * reading went, so they are to be asked once it has ended.
 */
#include "commands/diary_source.h"

#include <cstring>

#include "commands/plain_record.h"
#include "diary_file/diary_reader.h"
#include "figures/plain_day.h"

namespace nimbrel {
namespace {

class DiaryRecords : public RecordSource {
 public:
  // reader_ is built on *owned_, so owned_ must stay declared before it.
  explicit DiaryRecords(std::unique_ptr<OpenFile> file)
      : owned_(std::move(file)), reader_(*owned_, LongFields::kPassOver) {}
  explicit DiaryRecords(OpenFile& file) : reader_(file, LongFields::kPassOver) {}

  bool Next(RecordTexts& record) override {
    for (;;) {
      const std::size_t passed = reader_.passed();
      const RecordRead read = reader_.Next(record);
      if (read == RecordRead::kRecord) return true;
      // The count tells two kinds of non-record apart: if it rose, a long record was skipped and
      // the loop goes on; if not, the reading is over.
      if (reader_.passed() == passed) {
        problem_ = ProblemOf(read);
        return false;
      }
      passed_.push_back(TooLong(Number()));
    }
  }

  // The records of the form this program writes are read straight from
  // the file's bytes; any other, by the whole grammar.
  void ReadDays(DiaryDays& days) override {
    PlainDayReader plain;
    RecordTexts record;
    for (;;) {
      // A record NextPlain declines must still be unread, as Next then reads it in full; after it
      // the plain form is tried again.
      if (reader_.NextPlain(plain)) {
        days.Add(plain.day());
      } else if (Next(record)) {
        days.Add(record);
      } else {
        return;
      }
    }
  }

  void ReadRecords(RecordExport& records) override {
    PlainRecordReader plain;
    RecordTexts record;
    for (;;) {
      if (reader_.NextPlain(plain)) {
        records.Add(plain, Number());
      } else if (Next(record)) {
        records.Add(record, Number());
      } else {
        return;
      }
    }
  }

  std::string Problem() const override { return problem_; }
  bool ReadFailed() const override { return reader_.failure() != 0; }
  std::size_t Number() const override { return reader_.records() + reader_.passed(); }
  const std::vector<std::string>& Passed() const override { return passed_; }

 private:
  // Why the reading ended at `read`: empty at a clean end.
  std::string ProblemOf(RecordRead read) const {
    if (reader_.failure() != 0) return std::strerror(reader_.failure());
    if (read == RecordRead::kCutShort) {
      // The record that ended the reading is not yet counted, hence the 1 added: after 4 records,
      // the fifth is cut short. A record passed over is already in Number().
      return "record " + std::to_string(Number() + 1) + " is cut short by the end of the file";
    }
    return read == RecordRead::kTooLong ? TooLong(Number() + 1) : std::string();
  }

  static std::string TooLong(std::size_t number) {
    return "record " + std::to_string(number) + ": a field longer than " +
           std::to_string(FieldReader::kLongestField) + " bytes";
  }

  std::unique_ptr<OpenFile> owned_;  // none when the file is another's
  DiaryReader reader_;
  std::string problem_;
  std::vector<std::string> passed_;
};

}  // namespace

std::unique_ptr<RecordSource> ReadDiaryRecords(std::unique_ptr<OpenFile> file) {
  return std::make_unique<DiaryRecords>(std::move(file));
}

// The file is borrowed here, so it must outlive the source returned.
std::unique_ptr<RecordSource> ReadDiaryRecords(OpenFile& file) {
  return std::make_unique<DiaryRecords>(file);
}

}  // namespace nimbrel
