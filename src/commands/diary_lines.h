// The diary as the commands that add to it see it: the dates it already
// holds, and new lines added at its end the way the add screen adds a day.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fields/line_appender.h"
#include "platform/files.h"
#include "station_data/known_dates.h"

namespace nimbrel {

// Why no day can be added to the diary at `path`, found without reading
// it: it is not a regular file (a FIFO, say, whose reading might never
// end). Nothing when it is one, or does not exist yet.
std::optional<std::string> DiaryKindProblem(FileSystem& files, std::string_view path);

// What a command that adds days learns of the diary as it reads it: the
// dates it holds, as the summaries read them, and the bad records that the
// commands pass over and the listings stop at, each named.
struct DiaryHeld {
  KnownDates dates;
  std::vector<std::string> passed;
};

// What the diary at `path` holds; a diary that does not exist yet holds
// nothing. False, with the reason, when it cannot be read.
bool ReadDiaryHeld(FileSystem& files, std::string_view path, DiaryHeld& held, std::string& reason);
// What the diary open as `file` holds.
bool ReadDiaryHeld(OpenFile& file, DiaryHeld& held, std::string& reason);

// The words for a bad record named `passed` of the diary that days are
// added to, which they can be, but which the listings stop at.
std::string ListingsStopAt(std::string_view passed);

// Adds `lines` to the diary at `path`, creating it when missing: under the
// file's lock, after its end or over its Ctrl-Z end mark, made safe on the
// disk. False, with the reason, when they could not all be added; the file
// is then as it was.
bool AddToDiary(FileSystem& files, std::string_view path, LinePieces& lines, std::string& reason);
// Adds one line so, and names in `passed` the bad records of the diary,
// read under the same lock.
bool AddLineToDiary(FileSystem& files, std::string_view path, std::string_view line,
                    std::vector<std::string>& passed, std::string& reason);

}  // namespace nimbrel
