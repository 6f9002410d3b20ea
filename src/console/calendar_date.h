// A day of the calendar: today's date from the host's clock, and the dates
// of the diary's days.
#pragma once

#include <cstdint>

namespace nimbrel {

struct CalendarDate {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31

  // A number that orders dates as the calendar does.
  std::int32_t Key() const { return year * 10000 + month * 100 + day; }
  static CalendarDate FromKey(std::int32_t key) {
    return {key / 10000, key / 100 % 100, key % 100};
  }
};

}  // namespace nimbrel
