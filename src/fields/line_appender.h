// Adds one line of quoted fields to a file that other programs may be
// adding to, replacing or removing at the same time, the way both of the
// program's files take new lines: under the file's lock, into the file its
// name names at that moment, at the end that file has then, written in one
// piece and made safe on the disk before the lock goes.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace nimbrel {

// The steps of one append, for telling where it failed.
enum class AppendStep { kLock, kCheckName, kOpenAgain, kSize, kReadEnd, kWrite, kTrim, kSync };

struct AppendFailure {
  int errno_value = 0;  // 0: the line is safe on the disk
  AppendStep step = AppendStep::kLock;
};

// Appends `line`, a record of `record_fields` fields ended by its line end,
// to the file `name` names now (see FindAppendPoint for where it goes).
// `file` is the file as opened by that name before; when the name no longer
// names it (the file was removed, or another renamed over it), the name is
// opened again, the file created again if it is missing, and `file` becomes
// that one. A failure leaves the file byte for byte as it was, and removes a
// file that this opening created for the line.
AppendFailure AppendLine(FileSystem& files, std::string_view name, std::unique_ptr<OpenFile>& file,
                         std::string_view line, std::size_t record_fields);

// The lines of one append of many, handed over a piece at a time, so that
// a long import need not hold all its text at once.
class LinePieces {
 public:
  virtual ~LinePieces() = default;
  // Called under the lock, before the first piece, with the file the lines
  // go to, so that what they hold may depend on what it holds then: 0, or
  // an errno value that ends the append with the file as it was.
  virtual int Start(OpenFile& /*file*/) { return 0; }
  // Whole lines, each ended by its line end, after what `piece` holds
  // (empty when asked); false when none are left.
  virtual bool Next(std::string& piece) = 0;
};

// Appends every line of `lines` as AppendLine appends one: all under one
// lock, each piece written at the end the file has when it is written (so
// that what a program that takes no lock, such as a shell's `>>`, appends
// meanwhile stays whole), made safe on the disk once at the end. A failure
// anywhere leaves the file as it was; only when another program appended
// after some of the pieces do those pieces stay, whole lines before its
// bytes, which are never cut. No piece at all leaves the file untouched.
AppendFailure AppendLines(FileSystem& files, std::string_view name, std::unique_ptr<OpenFile>& file,
                          LinePieces& lines, std::size_t record_fields);

}  // namespace nimbrel
