// The two kinds of station data the program reads, named by --format or
// found from the file's first line.
#pragma once

#include <optional>
#include <string_view>

namespace nimbrel {

enum class StationFormat { kGhcnDaily, kCsv };

// "ghcn-dly" or "csv".
std::optional<StationFormat> ReadStationFormat(std::string_view name);
// A ".dly" line's shape, or else CSV.
StationFormat FormatOfFirstLine(std::string_view line);

}  // namespace nimbrel
