// The diary file opened for one listing, read record by record from its
// first byte, in the same small memory whatever its length. Closed when the
// object goes.
//
// A record is ten quoted fields; commas and line ends both separate fields,
// so a record may run over several lines. Blank lines before a record are
// passed over, and so is a Ctrl-Z end mark that more records follow.
#pragma once

#include <memory>
#include <optional>

#include "console/fault_sink.h"
#include "diary/diary_record.h"
#include "fields/field_reader.h"
#include "platform/files.h"

namespace nimbrel {

class DiaryReader {
 public:
  static constexpr std::size_t kBlockSize = FieldReader::kBlockSize;

  // Opens "weather.dat"; a missing file is the trap's file-not-found case.
  DiaryReader(FileSystem& files, FaultSink& faults);

  // True at the end of the file, or at a Ctrl-Z where a record would start
  // that nothing but blanks, line ends, NUL bytes and further marks follow.
  bool AtEnd();
  // Reads the next record into `record`, field by field. A file that ends
  // inside it is the trap's input-past-end case, a field longer than any a
  // line holds its line-too-long case; the fields read until then have
  // their new texts.
  void Read(DiaryRecord& record);

 private:
  void RaiseReadFailure();

  FaultSink& faults_;
  std::unique_ptr<OpenFile> file_;
  std::optional<FieldReader> fields_;
};

}  // namespace nimbrel
