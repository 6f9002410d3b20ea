// The diary file opened for adding days (one visit of the add screen). It is
// closed when the object goes, however the screen is left.
//
// Each day goes into the file that the name "weather.dat" names when that
// day is written (opened again, or created again, when the file was
// replaced or removed meanwhile), where its records end then: after the
// last one, over a Ctrl-Z end mark that nothing but padding follows, or
// after a record cut short, which is completed first. So days that other
// programs add meanwhile stay, and the day reads back as a record of its
// own. A day is written as one piece under the file's lock and made safe on
// the disk before the add screen goes on; a write that fails leaves the
// file exactly as it was before that day, and a file created for it is
// removed again.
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
  FileSystem& files_;
  FaultSink& faults_;
  std::unique_ptr<OpenFile> file_;
};

}  // namespace nimbrel
