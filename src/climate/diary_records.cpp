/*
 * Reads diary records in turn from an open file, filling each field through one field reader.
 * Reading ends at the end of the records or at the first problem, and Problem and ReadFailed then
 * tell which it was.
 */
#include "climate/diary_records.h"

#include <cstring>
#include <optional>

#include "fields/field_reader.h"

namespace nimbrel {
namespace {

class DiaryRecords : public RecordSource {
 public:
  // The field reader works on the file, so file_ must stay declared before fields_: it is made
  // first and destroyed last.
  explicit DiaryRecords(std::unique_ptr<OpenFile> file) : file_(std::move(file)), fields_(*file_) {}

  bool Next(StoredRecord& record) override {
    // A failed read can also look like the end, so the failure is asked for before returning.
    if (!problem_.empty() || fields_.EndOfRecords()) {
      NoteFailure();
      return false;
    }
    for (std::string& field : record) {
      if (!fields_.Next(field)) {
        // A read failure takes precedence over a record that is not whole. After 4 whole records
        // the message names record 5, and the fields already filled must not be used.
        if (!NoteFailure()) problem_ = "record " + std::to_string(records_ + 1) + WhyNotWhole();
        return false;
      }
    }
    ++records_;
    return true;
  }

  std::string Problem() const override { return problem_; }
  bool ReadFailed() const override { return read_failed_; }

 private:
  // What keeps the record being read from being whole, other than a failed read.
  std::string WhyNotWhole() const {
    if (!fields_.FieldTooLong()) return " is cut short by the end of the file";
    return ": a field longer than " + std::to_string(FieldReader::kLongestField) + " bytes";
  }

  // Whether a read failed; its reason becomes the problem.
  bool NoteFailure() {
    const int failure = fields_.TakeFailure();
    if (failure == 0) return false;
    problem_ = std::strerror(failure);
    read_failed_ = true;
    return true;
  }

  std::unique_ptr<OpenFile> file_;
  FieldReader fields_;
  std::size_t records_ = 0;
  std::string problem_;
  bool read_failed_ = false;
};

}  // namespace

std::unique_ptr<RecordSource> OpenDiaryRecords(FileSystem& files, std::string_view path,
                                               std::string& reason) {
  std::unique_ptr<OpenFile> file;
  if (const int failure = files.Open(path, OpenMode::kRead, file)) {
    reason = std::strerror(failure);
    return nullptr;
  }
  return std::make_unique<DiaryRecords>(std::move(file));
}

}  // namespace nimbrel
