// The station file beside the diary as the commands see it: the station
// read for a report's header, and entries added at the file's end the way
// a day is added to the diary.
#pragma once

#include <string>
#include <string_view>

#include "commands/command_host.h"
#include "commands/command_steps.h"
#include "diary_file/station_file.h"

namespace nimbrel {

// The station file at `path` read into `station`; false, with the reason,
// when it cannot be read. A missing file is a station not known yet.
bool ReadStation(FileSystem& files, std::string_view path, Station& station, std::string& reason);

// The station of a diary, and the status its reading came to.
struct DiaryStation {
  Station station;
  int status = kDoneStatus;
};

// The station of `diary`: none known when there is no station file. A file
// that cannot be read is said as a file problem, and the station is then
// none.
DiaryStation StationOf(CommandHost& host, std::string_view diary);

// Adds `entries` at the end of `path`, creating it when missing, under
// its lock. False, with the reason, when they could not all be added; the
// file is then as it was.
bool AddStationEntries(FileSystem& files, std::string_view path, std::string_view entries,
                       std::string& reason);

}  // namespace nimbrel
