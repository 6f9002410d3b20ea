// What the tests of the station readers compare: the diary lines the add
// screen's rules store for the days read (without their line ends), and
// the fixtures' text.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "diary_file/record_line.h"
#include "station_data/imported_days.h"

namespace nimbrel {

inline std::vector<std::string> StoredLines(const DayTable& days,
                                            YearDigits digits = YearDigits::kAsTheDiaryReads) {
  std::vector<std::string> lines;
  for (const std::uint32_t place : days.InOrder()) {
    DiaryRecord record;
    std::string line = StoreDay(days.At(place), digits, record) ? "refused" : RecordLine(record);
    if (line.ends_with("\r\n")) line.resize(line.size() - 2);
    lines.push_back(line);
  }
  return lines;
}

inline std::string FixtureText(const std::string& name) {
  std::ifstream file(std::string(NIMBREL_STATION_FIXTURES) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace nimbrel
