// The commands' view of the diary: one record after another, and how the
// reading ended.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "commands/export_output.h"
#include "diary_file/diary_record.h"
#include "figures/diary_days.h"

namespace nimbrel {

class RecordSource {
 public:
  virtual ~RecordSource() = default;
  // Reads the next whole record into `record`, its texts valid until the
  // next read; false at the end of the file, at a record cut short by the
  // end, or when the file fails.
  virtual bool Next(RecordTexts& record) = 0;
  // Reads every record left into `days`, as Next would one by one.
  virtual void ReadDays(DiaryDays& days) {
    RecordTexts record;
    while (Next(record)) days.Add(record);
  }
  // Reads every record left into `records`, as Next would one by one,
  // each with its Number.
  virtual void ReadRecords(RecordExport& records) {
    RecordTexts record;
    while (Next(record)) records.Add(record, Number());
  }
  // After Next gave false: empty at a clean end, else why reading stopped,
  // such as "record 7 is cut short".
  virtual std::string Problem() const = 0;
  // After Next gave false: whether the file itself failed to read, so
  // that the problem is the system's reason.
  virtual bool ReadFailed() const = 0;
  // The place in the file of the record Next gave last, from 1, the bad
  // records passed over counted.
  virtual std::size_t Number() const = 0;
  // The bad records passed over so far, each named, such as "record 7: a
  // field longer than 4096 bytes".
  virtual const std::vector<std::string>& Passed() const {
    static const std::vector<std::string> none;
    return none;
  }
};

}  // namespace nimbrel
