// The diary file read record by record for the commands, through the one
// diary reader, its problems in the commands' words.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "commands/record_source.h"
#include "platform/files.h"

namespace nimbrel {

// The diary already open as `file`.
std::unique_ptr<RecordSource> ReadDiaryRecords(std::unique_ptr<OpenFile> file);
// The diary open as `file`, which must outlive the records.
std::unique_ptr<RecordSource> ReadDiaryRecords(OpenFile& file);

}  // namespace nimbrel
