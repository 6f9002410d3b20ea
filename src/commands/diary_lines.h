// The diary as the commands that add to it see it: the dates it already
// holds, and new lines added at its end the way the add screen adds a day.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fields/line_appender.h"
#include "platform/files.h"
#include "station_data/known_dates.h"

namespace nimbrel {

// Why no day can be added to the diary at `path`, found without reading
// it: it is not a regular file (a FIFO, say, whose reading might never
// end). Nothing when it is one, or does not exist yet.
std::optional<std::string> DiaryKindProblem(FileSystem& files, std::string_view path);

// The dates of the diary at `path`, as the summaries read them; a diary
// that does not exist yet holds none. False, with the reason, when it
// cannot be read.
bool ReadKnownDates(FileSystem& files, std::string_view path, KnownDates& dates,
                    std::string& reason);
// The dates of the diary open as `file`.
bool ReadKnownDates(OpenFile& file, KnownDates& dates, std::string& reason);

// Adds `lines` to the diary at `path`, creating it when missing: under the
// file's lock, after its end or over its Ctrl-Z end mark, made safe on the
// disk. False, with the reason, when they could not all be added; the file
// is then as it was.
bool AddToDiary(FileSystem& files, std::string_view path, LinePieces& lines, std::string& reason);
bool AddLineToDiary(FileSystem& files, std::string_view path, std::string_view line,
                    std::string& reason);

}  // namespace nimbrel
