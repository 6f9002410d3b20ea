// A day as one line of the diary file: the ten fields in file order, written
// as quoted fields.
#pragma once

#include <string>

#include "diary_file/diary_record.h"

namespace nimbrel {

std::string RecordLine(const DiaryRecord& record);

}  // namespace nimbrel
