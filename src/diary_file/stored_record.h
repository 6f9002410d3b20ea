// The climate commands' view of the diary file: each record's ten stored
// texts, one record after another, and how the reading ended.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace nimbrel {

// The ten texts of one record, in the order the diary file holds them.
enum StoredField : std::size_t {
  kMonthField,
  kDayField,
  kYearField,
  kBarometerField,
  kDryBulbField,
  kWetBulbField,
  kHighField,
  kLowField,
  kPrecipField,
  kSnowField,
  kStoredFieldCount,
};
using StoredRecord = std::array<std::string, kStoredFieldCount>;

class RecordSource {
 public:
  virtual ~RecordSource() = default;
  // Reads the next whole record into `record`; false at the end of the
  // file, at a record cut short by the end, or when the file fails.
  virtual bool Next(StoredRecord& record) = 0;
  // After Next gave false: empty at a clean end, else why reading stopped,
  // such as "record 7 is cut short".
  virtual std::string Problem() const = 0;
  // After Next gave false: whether the file itself failed to read, so
  // that the problem is the system's reason.
  virtual bool ReadFailed() const = 0;
};

}  // namespace nimbrel
