// The layout of the city file "nimb.cfg": entries of two quoted fields, the
// town and its completion mark, one entry a line.
#pragma once

#include <string>
#include <string_view>

#include "platform/files.h"

namespace nimbrel {

inline constexpr std::string_view kCityFileName = "nimb.cfg";

// The entry that records `town` as complete.
std::string CityEntry(std::string_view town);

// What reading the city file found: the last entry, and how reading ended.
struct CityFileRead {
  std::string town;
  std::string mark;        // empty: the town is still to be asked
  int read_failure = 0;    // the errno value of a read that failed, or 0
  bool cut_short = false;  // the file ends in the middle of an entry
};

// Takes the fields two at a time; the last pair wins, even one cut short.
CityFileRead ReadCityFile(OpenFile& file);

}  // namespace nimbrel
