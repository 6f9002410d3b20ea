// One diary record read as a day of weather: its date and the figures the
// summaries and the chart use. The stored texts are read without their
// surrounding blanks; a text that is not a number is a missing figure.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/calendar_date.h"
#include "diary_file/diary_record.h"
#include "figures/exact_figure.h"

namespace nimbrel {

// A year of one or two digits is one of the hundred from this one: 69 to 99
// are 1969 to 1999, 0 to 68 are 2000 to 2068.
inline constexpr int kFirstTwoDigitYear = 1969;

// The year a year of one or two digits (0 to 99) stands for.
constexpr int YearOfTwoDigits(int number) {
  constexpr int kPivot = kFirstTwoDigitYear % 100;
  return number + (number >= kPivot ? kFirstTwoDigitYear - kPivot : 2000);
}

// 1 to 12 in digits (leading zeros allowed), an English month name or its
// first three letters, in any case.
std::optional<int> ReadMonth(std::string_view text);
// Four digits stand as they are; one or two digits are 1969 to 1999 from 69
// up, 2000 to 2068 below.
std::optional<int> ReadYear(std::string_view text);
// A month of one year as "1993-07" (or "1993-7"): its first day.
std::optional<CalendarDate> ReadYearMonth(std::string_view text);
// The date of the three texts, when the day exists in that month.
std::optional<CalendarDate> ReadDate(std::string_view month, std::string_view day,
                                     std::string_view year);
// An optional minus sign, digits, and an optional point with digits (".5"
// too), taken to nine decimals; anything else is no number. A magnitude of
// 1,000,000,000 or more is no weather figure, so no reading either.
std::optional<Billionths> ReadNumber(std::string_view text);

// A day's figures; a missing one is empty.
struct DayFigures {
  std::optional<Billionths> high;
  std::optional<Billionths> low;
  std::optional<Billionths> precip;  // inches; 0 for a trace
  bool trace = false;
  bool snow = false;
  std::optional<Billionths> barometer;
};

DayFigures ReadFigures(const RecordTexts& record);
// The record's date into `date`; false when it does not read.
bool ReadDate(const RecordTexts& record, CalendarDate& date);
// The same as an optional, made where it is used: an optional handed back
// from a call costs a stall for every record.
inline std::optional<CalendarDate> ReadDate(const RecordTexts& record) {
  CalendarDate date;
  if (!ReadDate(record, date)) return std::nullopt;
  return date;
}

// "1993-12-25".
std::string IsoDate(const CalendarDate& date);
// The same, its ten bytes written at `into`; where they end. Kept inline,
// two digits at a time: an export writes a date for every record.
inline char* WriteIsoDate(const CalendarDate& date, char* into) {
  static constexpr std::array<char, 200> kPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
      pairs[2 * i] = static_cast<char>('0' + i / 10);
      pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
  }();
  const auto put = [&into](int pair) {
    const std::size_t at = 2 * (static_cast<std::size_t>(pair) % 100);
    *into++ = kPairs[at];
    *into++ = kPairs[at + 1];
  };
  put(date.year / 100);
  put(date.year);
  *into++ = '-';
  put(date.month);
  *into++ = '-';
  put(date.day);
  return into;
}

// "January", or "Jan" for `letters` 3.
std::string_view MonthName(int month, std::size_t letters = 16);

}  // namespace nimbrel
