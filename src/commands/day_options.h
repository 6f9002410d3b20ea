// What `add` and `import` share of their options: the units, the year's
// digits and the diary to add to.
#pragma once

#include <string>

#include "commands/given_words.h"
#include "station_data/station_day.h"

namespace nimbrel {

struct DayOptions {
  Units units = Units::kUs;
  YearDigits digits = YearDigits::kAsTheDiaryReads;
  std::string diary;  // --file, or weather.dat
};

// --units, --year-digits and --file, or the usage error of the first
// value refused.
Checked<DayOptions> ReadDayOptions(const GivenWords& given);

}  // namespace nimbrel
