// Where a line added to a file of records goes, found by reading the file
// as its readers read it, so that the line reads back as a record of its
// own and no byte that anyone wrote before it changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "fields/line_appender.h"
#include "platform/files.h"

namespace nimbrel {

struct AppendPoint {
  std::uint64_t offset = 0;
  std::string beyond;  // the end mark written over, put back if the line does not reach the disk
  std::string before;  // what the line needs in front of it
};

// Reads `file`, records of `record_fields` fields, to find where a line
// goes:
// - after the last record, on a line of its own;
// - over the end mark that ends the records (with what pads it), when the
//   mark stands within the file's last 128 bytes and the file can be
//   written there; any other mark stays, and is passed over once the line
//   follows it;
// - after a record that the file's end cuts short, completed first with
//   the quote, separator and empty fields it lacks, so that it reads as a
//   record and the line as the next one;
// - after everything, on a line of its own, when a field too long to read
//   leaves the records beyond it unknown.
AppendFailure FindAppendPoint(OpenFile& file, std::size_t record_fields, AppendPoint& point);

}  // namespace nimbrel
