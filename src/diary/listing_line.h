// How the listings show a day: the column header and one table line per
// record, each field in a slot of fixed width.
#pragma once

#include <string>
#include <string_view>

#include "diary_file/diary_record.h"

namespace nimbrel {

inline constexpr std::string_view kListingHeader =
    " Date       High   Low   Baro     Dry   Wet   Precip   Snow?";

// The 60-character line of `record` (written from column 2), into `line`,
// whose storage is reused from one record to the next.
void FormatListingLine(const DiaryRecord& record, std::string& line);

}  // namespace nimbrel
