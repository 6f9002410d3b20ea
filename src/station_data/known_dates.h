// The dates a diary already holds, as the summaries read them: one bit for
// each day of the years 0 to 9999, so the diary costs the same half
// megabyte however many records it has.
#pragma once

#include <vector>

#include "figures/day_reading.h"

namespace nimbrel {

class KnownDates {
 public:
  KnownDates();
  void Add(const CalendarDate& date);
  bool Holds(const CalendarDate& date) const;
  // Whether no date was added.
  bool empty() const { return empty_; }

 private:
  static bool InRange(const CalendarDate& date);
  static std::size_t BitOf(const CalendarDate& date);
  std::vector<bool> bits_;
  bool empty_ = true;
};

}  // namespace nimbrel
