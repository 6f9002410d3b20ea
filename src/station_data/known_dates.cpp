/*
 * Maps each date to one bit of a fixed table, with 31 bits for every month, so that lookup needs
 * no search.
 */
#include "station_data/known_dates.h"

namespace nimbrel {

namespace {

constexpr std::size_t kYears = 10000;
constexpr std::size_t kMonths = 12;
constexpr std::size_t kDays = 31;

}  // namespace

KnownDates::KnownDates() : bits_(kYears * kMonths * kDays) {}

std::size_t KnownDates::BitOf(const CalendarDate& date) {
  // Month and day count from 0 here: March 1, 2024 is bit (2024 * 12 + 2) * 31 = 752990.
  return (static_cast<std::size_t>(date.year) * kMonths +
          static_cast<std::size_t>(date.month - 1)) *
             kDays +
         static_cast<std::size_t>(date.day - 1);
}

bool KnownDates::InRange(const CalendarDate& date) {
  return date.year >= 0 && static_cast<std::size_t>(date.year) < kYears && date.month >= 1 &&
         static_cast<std::size_t>(date.month) <= kMonths && date.day >= 1 &&
         static_cast<std::size_t>(date.day) <= kDays;
}

void KnownDates::Add(const CalendarDate& date) {
  // BitOf would index outside the table for such a date.
  if (!InRange(date)) return;
  bits_[BitOf(date)] = true;
  empty_ = false;
}

bool KnownDates::Holds(const CalendarDate& date) const {
  return InRange(date) && bits_[BitOf(date)];
}

}  // namespace nimbrel
