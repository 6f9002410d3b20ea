// Adds one line of quoted fields to a file that other programs may be
// adding to at the same time, the way both of the program's files take new
// lines: under the file's lock, at the end the file has at that moment,
// written in one piece and made safe on the disk before the lock goes.
#pragma once

#include <string>
#include <string_view>

#include "platform/files.h"

namespace nimbrel {

// Whether a Ctrl-Z (byte 26) within the file's last 128 bytes, as some
// editors leave behind, counts as the end: the new line then goes over it
// and the file is cut after the line.
enum class EndMarks { kIgnored, kEndTheFile };

// The steps of one append, for telling where it failed.
enum class AppendStep { kLock, kSize, kReadEnd, kWrite, kTrim, kSync };

struct AppendFailure {
  int errno_value = 0;  // 0: the line is safe on the disk
  AppendStep step = AppendStep::kLock;
};

// Appends `line` (ended by its line end) after the file's end as it is now,
// on a line of its own. A failure leaves the file byte for byte as it was.
AppendFailure AppendLine(OpenFile& file, std::string_view line, EndMarks marks);

// The lines of one append of many, handed over a piece at a time, so that
// a long import need not hold all its text at once.
class LinePieces {
 public:
  virtual ~LinePieces() = default;
  // Whole lines, each ended by its line end, after what `piece` holds
  // (empty when asked); false when none are left.
  virtual bool Next(std::string& piece) = 0;
};

// Appends every line of `lines` as AppendLine appends one: all under one
// lock, one after the other from the file's end, made safe on the disk
// once at the end. A failure anywhere leaves the file as it was.
AppendFailure AppendLines(OpenFile& file, LinePieces& lines, EndMarks marks);

}  // namespace nimbrel
