#include "figures/day_reading.h"

#include <algorithm>
#include <array>

#include "console/line_conversion.h"

namespace nimbrel {
namespace {

constexpr auto kMonthNames =
    std::to_array<std::string_view>({"January", "February", "March", "April", "May", "June", "July",
                                     "August", "September", "October", "November", "December"});
static_assert(kMonthNames.size() == 12);

// The POSIX reading of a two-digit year: 69 to 99 in the 1900s, the rest
// in the 2000s.
constexpr int kCenturyPivot = kFirstTwoDigitYear % 100;

}  // namespace

std::optional<int> ReadMonth(std::string_view text) {
  text = Trim(text);
  if (const auto number = Digits(text, 12)) {
    if (*number >= 1) return number;
    return std::nullopt;
  }
  for (std::size_t i = 0; i < kMonthNames.size(); ++i) {
    if (SameTextAnyCase(text, kMonthNames[i]) ||
        SameTextAnyCase(text, kMonthNames[i].substr(0, 3))) {
      return static_cast<int>(i + 1);
    }
  }
  return std::nullopt;
}

std::optional<int> ReadYear(std::string_view text) {
  text = Trim(text);
  if (text.size() == 3 || text.size() > 4) return std::nullopt;
  const auto number = Digits(text, 9999);
  if (!number || text.size() == 4) return number;
  return *number >= kCenturyPivot ? 1900 + *number : 2000 + *number;
}

std::optional<CalendarDate> ReadYearMonth(std::string_view text) {
  text = Trim(text);
  constexpr std::size_t kDash = 4;
  if (text.size() < kDash + 2 || text[kDash] != '-') return std::nullopt;
  const auto year = Digits(text.substr(0, kDash), 9999);
  const auto month = Digits(text.substr(kDash + 1), 12);
  if (!year || !month || *month < 1 || text.size() > kDash + 3) return std::nullopt;
  return CalendarDate{*year, *month, 1};
}

std::optional<CalendarDate> ReadDate(std::string_view month, std::string_view day,
                                     std::string_view year) {
  const auto m = ReadMonth(month);
  const auto y = ReadYear(year);
  const auto d = Digits(Trim(day), 31);
  if (!m || !y || !d || !IsDate(*y, *m, *d)) return std::nullopt;
  return CalendarDate{*y, *m, *d};
}

std::optional<CalendarDate> ReadDate(const DiaryRecord& record) {
  return ReadDate(record.month, record.day, record.year);
}

// Read exactly in one pass, as whole billionths, with the decimals past
// the ninth dropped: a reading written by a spreadsheet as
// 0.30000000000000004 is the 0.3 that was meant.
std::optional<Billionths> ReadNumber(std::string_view text) {
  constexpr int kMostDecimals = 9;
  text = Trim(text);
  std::size_t at = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++at;
  Billionths units = 0;
  std::size_t whole_digits = 0;
  for (; at < text.size() && IsDigit(text[at]); ++at, ++whole_digits) {
    units = units * 10 + (text[at] - '0');
    if (units >= kBillion) return std::nullopt;
  }
  std::size_t fraction_digits = 0;
  int decimals = 0;
  if (at < text.size() && text[at] == '.') {
    for (++at; at < text.size() && IsDigit(text[at]); ++at, ++fraction_digits) {
      if (decimals == kMostDecimals) continue;
      units = units * 10 + (text[at] - '0');
      ++decimals;
    }
    if (fraction_digits == 0) return std::nullopt;
  }
  if (at != text.size() || whole_digits + fraction_digits == 0) return std::nullopt;
  for (; decimals < kMostDecimals; ++decimals) units *= 10;
  return negative ? -units : units;
}

DayFigures ReadFigures(const DiaryRecord& record) {
  DayFigures figures;
  figures.high = ReadNumber(record.high);
  figures.low = ReadNumber(record.low);
  figures.barometer = ReadNumber(record.barometer);
  const std::string_view precip = Trim(record.precip);
  if (precip == "T" || precip == "t") {
    figures.trace = true;
    figures.precip = 0;
  } else if (const auto amount = ReadNumber(precip); amount && *amount >= 0) {
    figures.precip = amount;  // an amount below nothing is no reading
  }
  const std::string_view snow = Trim(record.snow);
  figures.snow = snow == "Y" || snow == "y";
  return figures;
}

// Written digit by digit: an export writes a date for every record.
std::string IsoDate(const CalendarDate& date) {
  std::string text = "0000-00-00";
  const auto put = [&](std::size_t end, int value, int digits) {
    for (int i = 0; i < digits; ++i, value /= 10)
      text[end - i] = static_cast<char>('0' + value % 10);
  };
  put(3, date.year, 4);
  put(6, date.month, 2);
  put(9, date.day, 2);
  return text;
}

std::string_view MonthName(int month, std::size_t letters) {
  return kMonthNames[static_cast<std::size_t>(month - 1)].substr(0, letters);
}

}  // namespace nimbrel
