/*
 * Reads the station file and adds to it, turning error numbers into text for the user. StationOf
 * builds on ReadStation and reports a failure itself, while AddStationEntries leaves that to its
 * caller. A diary that can have no station file gives an empty station and a good status, as a
 * missing file does.
 */
#include "commands/station_source.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include "fields/line_appender.h"

namespace nimbrel {
bool ReadStation(FileSystem& files, std::string_view path, Station& station, std::string& reason) {
  std::unique_ptr<OpenFile> file;
  if (const int failure = files.Open(path, OpenMode::kRead, file)) {
    if (failure == ENOENT) return true;
    reason = std::strerror(failure);
    return false;
  }
  const StationFileRead read = ReadStationFile(*file);
  // From here `reason` doubles as the sign of failure, so the caller must pass it in empty.
  if (read.read_failure != 0) reason = std::strerror(read.read_failure);
  if (read.too_long) reason = "a field longer than 4096 bytes";
  if (!reason.empty()) return false;
  station = read.station;
  return true;
}

DiaryStation StationOf(CommandHost& host, std::string_view diary) {
  const auto name = StationFileName(diary);
  DiaryStation found;
  std::string reason;
  if (name && !ReadStation(host.CurrentFolder(), *name, found.station, reason)) {
    found.status = FileFailed(host, *name, reason);
  }
  return found;
}

bool AddStationEntries(FileSystem& files, std::string_view path, std::string_view entries,
                       std::string& reason) {
  std::unique_ptr<OpenFile> file;
  int failure = files.Open(path, OpenMode::kCreateOrOpen, file);
  // The entries go in as one piece of whole lines.
  if (failure == 0) {
    // Reached only with the file open; either step's failure ends in the same reason.
    failure = AppendLine(files, path, file, entries, kStationEntryFields).errno_value;
  }
  if (failure != 0) reason = std::strerror(failure);
  return failure == 0;
}

}  // namespace nimbrel
