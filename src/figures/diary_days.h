// The diary's days by date, each as its last record gave it: a day added
// again later corrects the earlier one. Memory grows with the number of
// distinct dates, not with the length of the file.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "figures/day_reading.h"

namespace nimbrel {

struct DatedDay {
  CalendarDate date;
  DayFigures figures;
};

class DiaryDays {
 public:
  // Takes one record in file order; false when its date does not read.
  bool Add(const DiaryRecord& record);
  // The days in calendar order.
  std::vector<DatedDay> InOrder() const;
  std::size_t records() const { return records_; }
  std::size_t unread() const { return unread_; }

 private:
  std::unordered_map<std::int32_t, DayFigures> days_;
  std::size_t records_ = 0;
  std::size_t unread_ = 0;
};

}  // namespace nimbrel
