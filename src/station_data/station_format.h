// The kinds of station data the program reads, one row each: the name
// --format gives it, how its first line is told apart, and its reader. A
// new format is a reader of its own and a row.
#pragma once

#include <memory>
#include <string_view>

#include "station_data/station_reader.h"

namespace nimbrel {

struct StationFormat {
  std::string_view name;                        // as --format names it
  bool (*detect)(std::string_view first_line);  // whether a file starting so is of it
  std::unique_ptr<StationReader> (*make)(const ReaderChoices& choices);
};

// The format --format names ("ghcn-dly", "csv"), or none.
const StationFormat* FindStationFormat(std::string_view name);
// The first format whose shape the line has: a ".dly" line's, or else CSV.
const StationFormat& FormatOfFirstLine(std::string_view line);

}  // namespace nimbrel
