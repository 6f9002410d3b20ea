// A small diary that holds every reading rule, for the tests of the diary's
// commands, and the CSV they write cut into rows and cells.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "diary_file/diary_record.h"

namespace nimbrel::testing {

// month, day, year, barometer, dry bulb, wet bulb, high, low, precip, snow
inline const std::vector<DiaryRecord> kSampleDiary = {
    {"Jan", "5", "93", "30.10", "moot", "moot", "30", "10", " T", " N"},
    {"01", "06", "1993", "-----", "moot", "moot", "--", "--", "0.0", "---"},
    {"january", "7", "93", "29.90", "40", "35", "50", "30", "0.50", " Y"},
    {"1", "8", "93", "moot", "moot", "moot", "20", "-5", "1.25", " N"},
    {"JAN", "5", "93", "30.30", "moot", "moot", "32", "12", " t", " N"},  // corrects 5 January
    {"2", "29", "93", "30.00", "50", "45", "60", "40", "0.0", "---"},     // no such day
    {"2", "29", "92", "30.00", "50", "45", "60", "40", ".5", " N"},
    {"2", "28", "92", "30.00", "50", "45", "60", "41", "0.09", " N"},
    {"7", "4", "69", "29.80", "88", "80", "95", "75", "0.10", " N"},
    {"7", "4", "68", "29.80", "88", "80", "91", "70", "0.0", "---"},
    {"13", "1", "93", "30.00", "50", "45", "60", "40", "0.0", "---"},
};

inline std::vector<std::string> Cells(std::string_view row) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  for (std::size_t comma; (comma = row.find(',', start)) != std::string_view::npos;
       start = comma + 1) {
    cells.emplace_back(row.substr(start, comma - start));
  }
  cells.emplace_back(row.substr(start));
  return cells;
}

inline std::vector<std::string> Rows(const std::string& text) {
  std::vector<std::string> rows;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    rows.push_back(text.substr(start, end - start));
  }
  return rows;
}

}  // namespace nimbrel::testing
