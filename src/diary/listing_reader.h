// The diary file opened for one listing, read through the one diary reader,
// each failure reported to the error trap. Closed when the object goes.
#pragma once

#include <memory>
#include <optional>

#include "console/fault_sink.h"
#include "diary_file/diary_reader.h"
#include "platform/files.h"

namespace nimbrel {

class ListingReader {
 public:
  // Opens "weather.dat"; a missing file is the trap's file-not-found case.
  ListingReader(FileSystem& files, FaultSink& faults);

  // Reads the next record into `record`; false at the end of the diary. A
  // file that ends inside a record is the trap's input-past-end case, a
  // field longer than any a line holds its line-too-long case; the fields
  // read until then have their new texts.
  bool Next(DiaryRecord& record);

 private:
  FaultSink& faults_;
  std::unique_ptr<OpenFile> file_;
  std::optional<DiaryReader> reader_;
};

}  // namespace nimbrel
