// Days and diary lines for the diary tests.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "diary_file/diary_record.h"

namespace nimbrel::testing {

using DayFields = std::array<std::string_view, 10>;

inline DiaryRecord Day(const DayFields& fields) {
  DiaryRecord record;
  for (std::size_t i = 0; i < fields.size(); ++i) record.*kFileOrder[i] = fields[i];
  return record;
}

inline std::vector<std::string> FieldsOf(const DiaryRecord& record) {
  std::vector<std::string> fields;
  for (auto field : kFileOrder) fields.push_back(record.*field);
  return fields;
}

// A day as the diary file holds it, ended by CR LF.
inline std::string StoredLine(const DayFields& fields) {
  std::string line;
  for (std::string_view field : fields) {
    line += line.empty() ? "\"" : ",\"";
    line += field;
    line += '"';
  }
  return line + "\r\n";
}

inline const DayFields kChristmas = {"12", "25", "93", "30.12", "45",
                                     "40", "52", "38", "0.0",   "---"};
inline const DayFields kSnowyDay = {"1",    "9",  "94", "29.80", "moot",
                                    "moot", "30", "18", "2.5",   " Y"};

}  // namespace nimbrel::testing
