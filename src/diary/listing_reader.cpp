/*
 * Opens the diary and turns the outcome of each record read into a plain true or false, raising
 * the failures on the way. When the open fails, reader_ stays empty and Next raises
 * kBadFileNumber.
 */
#include "diary/listing_reader.h"

#include "console/error_codes.h"
#include "diary/locations.h"
#include "errors/host_errors.h"

namespace nimbrel {

ListingReader::ListingReader(FileSystem& files, FaultSink& faults) : faults_(faults) {
  std::unique_ptr<OpenFile> file;
  if (const int failure = files.Open(kDiaryFileName, OpenMode::kRead, file)) {
    RaiseFileFailure(faults_, failure, location::kReadOpen);
    return;
  }
  file_ = std::move(file);
  reader_.emplace(*file_);
}

bool ListingReader::Next(DiaryRecord& record) {
  if (!reader_) {
    faults_.Raise(error::kBadFileNumber, location::kReadNotOpen);
    return false;
  }
  const RecordRead read = reader_->Next(record);
  if (read == RecordRead::kRecord) return true;
  // The end of the diary and a failed read both come here, and neither has a line below; only the
  // failure number tells them apart.
  RaiseFileFailure(faults_, reader_->failure(), location::kReadRead);
  if (read == RecordRead::kCutShort) faults_.Raise(error::kInputPastEnd, location::kReadCutShort);
  if (read == RecordRead::kTooLong) faults_.Raise(error::kLineTooLong, location::kReadTooLong);
  return false;
}

}  // namespace nimbrel
