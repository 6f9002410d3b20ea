// The diary file opened for adding days (one visit of the add screen). It is
// closed when the object goes, however the screen is left.
//
// A new day goes where the file ends, or over a Ctrl-Z end mark found in its
// last 128 bytes, and always on a line of its own. Each day is written as one
// piece and made safe on the disk before the add screen goes on; a write that
// fails leaves the file exactly as it was before that day.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "console/fault_sink.h"
#include "diary/diary_record.h"
#include "platform/files.h"

namespace nimbrel {

class DiaryAppender {
 public:
  // Opens "weather.dat", creating it when missing. Failures go to the trap.
  DiaryAppender(FileSystem& files, FaultSink& faults);

  void Write(const DiaryRecord& record);

 private:
  bool FindWhereDaysGo();
  void PutBack();

  FaultSink& faults_;
  std::unique_ptr<OpenFile> file_;
  // Where the next day starts, and the bytes from there to the end of the
  // file (an end mark and whatever follows it), put back if a write fails.
  std::uint64_t end_ = 0;
  std::string beyond_end_;
  // What the next day needs in front of it to start on a line of its own.
  std::string_view line_break_;
};

}  // namespace nimbrel
