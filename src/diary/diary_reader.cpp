/*
 * Reads diary records field by field and raises each failure at its own location. The constructor
 * opens the file and builds the field reader on it; when the open fails, fields_ stays empty, and
 * AtEnd and Read test that before using it.
 */
#include "diary/diary_reader.h"

#include <array>
#include <string>

#include "console/error_codes.h"
#include "diary/locations.h"
#include "errors/host_errors.h"

namespace nimbrel {

DiaryReader::DiaryReader(FileSystem& files, FaultSink& faults) : faults_(faults) {
  std::unique_ptr<OpenFile> file;
  if (const int failure = files.Open(kDiaryFileName, OpenMode::kRead, file)) {
    RaiseFileFailure(faults_, failure, location::kReadOpen);
    return;
  }
  file_ = std::move(file);
  // Comes after the move, since the field reader works on the file that file_ now owns.
  fields_.emplace(*file_);
}

bool DiaryReader::AtEnd() {
  if (!fields_) {
    faults_.Raise(error::kBadFileNumber, location::kReadNotOpen);
    // True although nothing was read, so a loop that runs until AtEnd stops.
    return true;
  }
  const bool at_end = fields_->EndOfRecords();
  RaiseReadFailure();
  return at_end;
}

void DiaryReader::Read(DiaryRecord& record) {
  if (!fields_) {
    faults_.Raise(error::kBadFileNumber, location::kReadNotOpen);
    return;
  }
  std::array<std::string*, kFileOrder.size()> fields;
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = &(record.*kFileOrder[i]);
  if (fields_->Next(fields) < fields.size()) {
    // A failed read can also leave fields missing, so it is raised before the too-long or
    // cut-short error.
    RaiseReadFailure();
    if (fields_->FieldTooLong()) {
      faults_.Raise(error::kLineTooLong, location::kReadTooLong);
    } else {
      faults_.Raise(error::kInputPastEnd, location::kReadCutShort);
    }
  }
}

void DiaryReader::RaiseReadFailure() {
  RaiseFileFailure(faults_, fields_->TakeFailure(), location::kReadRead);
}

}  // namespace nimbrel
