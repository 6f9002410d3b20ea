// The layout of the city file "nimb.cfg": entries of two quoted fields, the
// town and its completion mark, one entry a line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nimbrel {

inline constexpr std::string_view kCityFileName = "nimb.cfg";
// The fields of one entry: the town and its completion mark.
inline constexpr std::size_t kCityEntryFields = 2;

// The entry that records `town` as complete.
std::string CityEntry(std::string_view town);

}  // namespace nimbrel
