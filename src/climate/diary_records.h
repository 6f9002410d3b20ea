// The diary file read record by record for the climate commands, through
// the same field reader as the listings: ten fields a record, blank lines
// before a record passed over, the end of the file or a Ctrl-Z end mark
// that nothing but padding follows ending it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "climate/stored_record.h"
#include "platform/files.h"

namespace nimbrel {

// The diary at `path` through `files` (so a name differing only in case
// is found); on failure nothing, with the system's reason.
std::unique_ptr<RecordSource> OpenDiaryRecords(FileSystem& files, std::string_view path,
                                               std::string& reason);

}  // namespace nimbrel
