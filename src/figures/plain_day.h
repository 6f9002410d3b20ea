// A day read straight from the bytes of its record, field by field as the
// diary's reader finds them (DiaryReader::NextPlain): the date in plain
// digits (ReadPlainDate), the barometer, the high and low, the
// precipitation and the snow, each text looked at once. A text read
// otherwise (a month's name, a date with blanks or one that does not
// exist) leaves the record to the whole grammar, which reads it as
// ReadDate and ReadFigures do; every text this reader takes reads the same
// there. Kept inline: it runs for every record.
#pragma once

#include <cstddef>

#include "diary_file/diary_reader.h"
#include "figures/day_reading.h"
#include "figures/diary_days.h"
#include "figures/plain_date.h"
#include "figures/reading_number.h"

namespace nimbrel {

class PlainDayReader {
 public:
  // Reads field `field` (in file order) of the text from `text`; where the
  // text ends, or nullptr when it is not read here.
  const char* operator()(std::size_t field, const char* text, const char* end) {
    switch (field) {
      case 0:
        day_.figures = {};
        [[fallthrough]];
      case 1:
      case 2:
        return ReadPlainDate(field, text, end, day_.date);
      case 3:
        return Reading(text, end, day_.figures.barometer);
      case 6:
        return Reading(text, end, day_.figures.high);
      case 7:
        return Reading(text, end, day_.figures.low);
      case 8:
        return Precipitation(text, end);
      case 9:
        return Snow(text, end);
      default:
        return DiaryReader::TextEnd(text, end);
    }
  }
  // The day of the record last read whole.
  const DatedDay& day() const { return day_; }

 private:
  static const char* PastBlanks(const char* at, const char* end) {
    while (at < end && *at == ' ') ++at;
    return at;
  }
  // The text's end when the text is one letter (either case), blanks
  // around it; else nullptr.
  static const char* Letter(const char* at, const char* end, char upper) {
    at = PastBlanks(at, end);
    if (at == end || (*at != upper && *at != upper - 'A' + 'a')) return nullptr;
    at = PastBlanks(at + 1, end);
    return DiaryReader::EndsText(at, end) ? at : nullptr;
  }
  // A number, blanks around it, is a reading; any other text none.
  static const char* Reading(const char* at, const char* end, std::optional<Billionths>& reading) {
    at = PastBlanks(at, end);
    const Billionths units = ReadUnits(at, end);
    at = PastBlanks(at, end);
    if (!DiaryReader::EndsText(at, end)) return DiaryReader::TextEnd(at, end);
    if (units != kNoNumber) reading = units;
    return at;
  }
  // T is a trace; an amount below nothing is no reading.
  const char* Precipitation(const char* at, const char* end) {
    DayFigures& figures = day_.figures;
    if (const char* const trace = Letter(at, end, 'T')) {
      figures.trace = true;
      figures.precip = 0;
      return trace;
    }
    const char* const text_end = Reading(at, end, figures.precip);
    if (figures.precip && *figures.precip < 0) figures.precip.reset();
    return text_end;
  }
  const char* Snow(const char* at, const char* end) {
    const char* const snow = Letter(at, end, 'Y');
    day_.figures.snow = snow != nullptr;
    return snow != nullptr ? snow : DiaryReader::TextEnd(at, end);
  }

  DatedDay day_;
};

}  // namespace nimbrel
