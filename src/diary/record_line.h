// A day as one line of the diary file: the ten fields in file order, each
// between double quotes, joined by commas, ended by CR LF. Nothing is escaped,
// so a field can never hold a double quote of its own.
#pragma once

#include <string>
#include <string_view>

#include "diary/diary_record.h"

namespace nimbrel {

inline constexpr char kFieldQuote = '"';
inline constexpr std::string_view kLineEnd = "\r\n";

std::string RecordLine(const DiaryRecord& record);

// Whether `text` reads back from the file as the same field.
bool FitsDiaryField(std::string_view text);

}  // namespace nimbrel
