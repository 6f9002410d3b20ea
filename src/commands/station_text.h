// The station as the commands write it: in a report's title, and as the
// JSON "station".
#pragma once

#include <string>
#include <string_view>

#include "console/json_writer.h"
#include "diary_file/station_file.h"

namespace nimbrel {

// The station's title where one is known, or else the diary's name.
std::string ReportName(const Station& station, std::string_view diary);

// The station as a JSON object of its fields, each a string, or a number
// for a position; null when nothing is known of it.
void WriteStationJson(const Station& station, JsonWriter& json);

}  // namespace nimbrel
