// A record's date read straight from the bytes of its first three fields,
// as the diary's reader finds them (DiaryReader::NextPlain): the month, the
// day and the year in plain digits, with no blanks, each text looked at
// once. A date written otherwise (a month's name, blanks, a day that does
// not exist) is not read here, and ReadDate reads it; every date read here
// reads the same there. Kept inline: it runs for every record.
#pragma once

#include <cstddef>

#include "console/calendar_date.h"
#include "console/line_conversion.h"
#include "diary_file/diary_reader.h"
#include "figures/day_reading.h"

namespace nimbrel {

// Reads date field `field` (0 the month, 1 the day, 2 the year, the month
// and the day read first) of the text from `text` into `date`; where the
// text ends, or nullptr when it is not read here. The year is read last,
// as the file holds it, and only when the date exists.
inline const char* ReadPlainDate(std::size_t field, const char* text, const char* end,
                                 CalendarDate& date) {
  // Digits alone, at most `limit` and not 0, into `value`.
  const auto whole = [end](const char* at, int limit, int& value) -> const char* {
    const char* const start = at;
    int number = 0;
    for (; at < end && IsDigit(*at); ++at) {
      number = number * 10 + (*at - '0');
      if (number > limit) return nullptr;
    }
    if (at == start || number == 0 || !DiaryReader::EndsText(at, end)) return nullptr;
    value = number;
    return at;
  };
  // Four digits stand as they are, one or two are of the hundred years
  // from kFirstTwoDigitYear.
  const auto year = [end, &date](const char* at) -> const char* {
    const char* const start = at;
    int number = 0;
    for (; at < end && IsDigit(*at) && at - start < 4; ++at) number = number * 10 + (*at - '0');
    const std::size_t digits = static_cast<std::size_t>(at - start);
    if (digits == 0 || digits == 3 || !DiaryReader::EndsText(at, end)) return nullptr;
    if (digits < 4) number = YearOfTwoDigits(number);
    if (!IsDate(number, date.month, date.day)) return nullptr;
    date.year = number;
    return at;
  };
  switch (field) {
    case 0:
      return whole(text, 12, date.month);
    case 1:
      return whole(text, 31, date.day);
    default:
      return year(text);
  }
}

}  // namespace nimbrel
