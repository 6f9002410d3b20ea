#include "station_data/station_format.h"

#include <algorithm>

#include "station_data/csv_reader.h"
#include "station_data/ghcn_daily.h"

namespace nimbrel {

namespace {

bool IsGhcnDaily(std::string_view line) {
  return LooksLikeGhcnDaily(line) && line.find(',') == std::string_view::npos;
}

// Any text may be a CSV file's header row; its reader tells whether it is one.
bool IsCsv(std::string_view) {
  return true;
}

// Tried in this order on the first line: the last takes any file.
constexpr StationFormat kFormats[] = {
    {"ghcn-dly", IsGhcnDaily, MakeGhcnDailyReader},
    {"csv", IsCsv, MakeCsvReader},
};

}  // namespace

const StationFormat* FindStationFormat(std::string_view name) {
  const auto* found =
      std::find_if(std::begin(kFormats), std::end(kFormats),
                   [&](const StationFormat& format) { return format.name == name; });
  return found == std::end(kFormats) ? nullptr : found;
}

const StationFormat& FormatOfFirstLine(std::string_view line) {
  return *std::find_if(std::begin(kFormats), std::end(kFormats) - 1,
                       [&](const StationFormat& format) { return format.detect(line); });
}

}  // namespace nimbrel
