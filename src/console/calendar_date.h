// A day of the calendar: today's date from the host's clock, and the dates
// of the diary's days.
#pragma once

#include <array>
#include <cstddef>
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

// The Gregorian calendar's leap years: every fourth, but of the centuries
// only every fourth.
constexpr bool IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The days of `month` (1 to 12) in `year`.
constexpr int DaysInMonth(int year, int month) {
  constexpr std::array kDaysInMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDaysInMonth[static_cast<std::size_t>(month - 1)];
}

constexpr int DaysInYear(int year) {
  return IsLeapYear(year) ? 366 : 365;
}

// Whether the day is one of the calendar: the month 1 to 12, the day in it.
constexpr bool IsDate(int year, int month, int day) {
  return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

}  // namespace nimbrel
