// The diary file opened for adding days (one visit of the add screen). It is
// closed when the object goes, however the screen is left.
//
// Each day goes where the file ends when that day is written, or over a
// Ctrl-Z end mark found in its last 128 bytes, always on a line of its own,
// so days that other programs add meanwhile stay. A day is written as one
// piece under the file's lock and made safe on the disk before the add
// screen goes on; a write that fails leaves the file exactly as it was
// before that day.
#pragma once

#include <memory>

#include "console/fault_sink.h"
#include "diary_file/diary_record.h"
#include "platform/files.h"

namespace nimbrel {

class DiaryAppender {
 public:
  // Opens "weather.dat", creating it when missing. Failures go to the trap.
  DiaryAppender(FileSystem& files, FaultSink& faults);

  void Write(const DiaryRecord& record);

 private:
  FaultSink& faults_;
  std::unique_ptr<OpenFile> file_;
};

}  // namespace nimbrel
