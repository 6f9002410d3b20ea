// The layout of the city file "nimb.cfg": entries of two quoted fields, the
// town and its completion mark, one entry a line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "fields/field_reader.h"
#include "platform/files.h"

namespace nimbrel {

inline constexpr std::string_view kCityFileName = "nimb.cfg";
// The fields of one entry: the town and its completion mark.
inline constexpr std::size_t kCityEntryFields = 2;
// The longest a field may be; a longer one is a bad entry.
inline constexpr std::size_t kLongestCityField = FieldReader::kLongestField;

// The entry that records `town` as complete.
std::string CityEntry(std::string_view town);

// What reading the city file found: the last entry, and how reading ended.
struct CityFileRead {
  std::string town;
  std::string mark;        // empty: the town is still to be asked
  int read_failure = 0;    // the errno value of a read that failed, or 0
  bool cut_short = false;  // the reading stopped in the middle of an entry:
  bool too_long = false;   // at a field longer than any a line holds, or else
                           // where the file ends
};

// Takes the fields two at a time; the last pair wins, even one cut short.
// Blank lines before an entry are passed over, and a Ctrl-Z where an entry
// would start ends the entries as in the diary.
CityFileRead ReadCityFile(OpenFile& file);

}  // namespace nimbrel
