/*
 * Turns the stored texts of a diary record into a checked calendar date and the day's figures, and
 * dates and months back into text. Month, year and day pass through plain-int helpers that mark an
 * unreadable text with kNone; the public readers turn that mark into an empty optional or false.
 * Figures go through UnitsOf in the same manner, with kNoNumber as the mark. Nothing is kept
 * between calls, so they may come in any order.
 */
#include "figures/day_reading.h"

#include <algorithm>
#include <array>
#include <limits>

#include "console/line_conversion.h"
#include "figures/reading_number.h"

namespace nimbrel {
namespace {

constexpr auto kMonthNames =
    std::to_array<std::string_view>({"January", "February", "March", "April", "May", "June", "July",
                                     "August", "September", "October", "November", "December"});
static_assert(kMonthNames.size() == 12);

// The month of an English name or its first three letters, in any case.
std::optional<int> NamedMonth(std::string_view text) {
  for (std::size_t i = 0; i < kMonthNames.size(); ++i) {
    // The whole text must match, so "sep" and "September" read as 9 but "Sept" does not.
    if (SameTextAnyCase(text, kMonthNames[i]) ||
        SameTextAnyCase(text, kMonthNames[i].substr(0, 3))) {
      return static_cast<int>(i + 1);
    }
  }
  return std::nullopt;
}

// ReadMonth, ReadYear and the day's digits as plain numbers, kNone when
// they do not read: kept inline, and free of optionals passed through
// memory, for the date of every record.
constexpr int kNone = -1;

inline int NumberOf(std::string_view digits, int limit) {
  const auto number = Digits(digits, limit);
  return number ? *number : kNone;
}

inline int MonthOf(std::string_view text) {
  text = Trim(text);
  const int number = NumberOf(text, 12);
  // A text that reads as a number is never tried as a name: "0" ends here as kNone.
  if (number != kNone) return number >= 1 ? number : kNone;
  const auto named = NamedMonth(text);
  return named ? *named : kNone;
}

inline int YearOf(std::string_view text) {
  text = Trim(text);
  if (text.size() == 3 || text.size() > 4) return kNone;
  const int number = NumberOf(text, 9999);
  // Four digits skip the pivot, so "0069" is the year 69 while "69" becomes 1969.
  if (number == kNone || text.size() == 4) return number;
  return YearOfTwoDigits(number);
}

std::optional<int> Read(int number) {
  if (number == kNone) return std::nullopt;
  return number;
}

void SetReading(std::optional<Billionths>& reading, Billionths units) {
  if (units != kNoNumber) reading = units;
}

}  // namespace

std::optional<int> ReadMonth(std::string_view text) {
  return Read(MonthOf(text));
}

std::optional<int> ReadYear(std::string_view text) {
  return Read(YearOf(text));
}

std::optional<CalendarDate> ReadYearMonth(std::string_view text) {
  text = Trim(text);
  constexpr std::size_t kDash = 4;
  // The length test comes first, as it keeps the look at the dash inside the text.
  if (text.size() < kDash + 2 || text[kDash] != '-') return std::nullopt;
  const auto year = Digits(text.substr(0, kDash), 9999);
  const auto month = Digits(text.substr(kDash + 1), 12);
  if (!year || !month || *month < 1 || text.size() > kDash + 3) return std::nullopt;
  return CalendarDate{*year, *month, 1};
}

std::optional<CalendarDate> ReadDate(std::string_view month, std::string_view day,
                                     std::string_view year) {
  RecordTexts texts;
  texts.month = month;
  texts.day = day;
  texts.year = year;
  return ReadDate(texts);
}

bool ReadDate(const RecordTexts& record, CalendarDate& date) {
  const int m = MonthOf(record.month);
  const int y = YearOf(record.year);
  const int d = NumberOf(Trim(record.day), 31);
  // 31 bounds the day for any month; IsDate then refuses a day such as February 30. `date` is left
  // as it was on failure.
  if (m == kNone || y == kNone || d == kNone || !IsDate(y, m, d)) return false;
  date = {y, m, d};
  return true;
}

std::optional<Billionths> ReadNumber(std::string_view text) {
  const Billionths units = UnitsOf(text);
  if (units == kNoNumber) return std::nullopt;
  return units;
}

DayFigures ReadFigures(const RecordTexts& record) {
  DayFigures figures;
  SetReading(figures.high, UnitsOf(record.high));
  SetReading(figures.low, UnitsOf(record.low));
  SetReading(figures.barometer, UnitsOf(record.barometer));
  // An amount is kept only from 0 up, with no test of its own for kNoNumber, so that mark must
  // stay negative.
  const std::string_view precip = Trim(record.precip);
  if (precip == "T" || precip == "t") {
    // The flag alone tells a trace from a measured 0.
    figures.trace = true;
    figures.precip = 0;
  } else if (const Billionths amount = UnitsOf(precip); amount >= 0) {
    figures.precip = amount;  // an amount below nothing is no reading
  }
  const std::string_view snow = Trim(record.snow);
  figures.snow = snow == "Y" || snow == "y";
  return figures;
}

std::string IsoDate(const CalendarDate& date) {
  // WriteIsoDate checks no room; these ten characters are exactly what it fills.
  std::string text(10, '-');
  WriteIsoDate(date, text.data());
  return text;
}

std::string_view MonthName(int month, std::size_t letters) {
  // `month` must be 1 to 12, as the index is unchecked; `letters` beyond the name's length gives
  // the whole name.
  return kMonthNames[static_cast<std::size_t>(month - 1)].substr(0, letters);
}

}  // namespace nimbrel
