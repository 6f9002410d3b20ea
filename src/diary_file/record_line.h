// A day as one line of the diary file: the ten fields in file order, written
// as quoted fields.
#pragma once

#include <string>

#include "diary_file/diary_record.h"

namespace nimbrel {

std::string RecordLine(const DiaryRecord& record);
// The line appended to `text`.
void AppendRecordLine(const DiaryRecord& record, std::string& text);

}  // namespace nimbrel
