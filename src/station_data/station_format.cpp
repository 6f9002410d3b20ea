#include "station_data/station_format.h"

#include "station_data/ghcn_daily.h"

namespace nimbrel {

std::optional<StationFormat> ReadStationFormat(std::string_view name) {
  if (name == "ghcn-dly") return StationFormat::kGhcnDaily;
  if (name == "csv") return StationFormat::kCsv;
  return std::nullopt;
}

StationFormat FormatOfFirstLine(std::string_view line) {
  return LooksLikeGhcnDaily(line) && line.find(',') == std::string_view::npos
             ? StationFormat::kGhcnDaily
             : StationFormat::kCsv;
}

}  // namespace nimbrel
