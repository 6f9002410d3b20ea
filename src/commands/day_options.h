// What `add` and `import` share of their options: the units, the year's
// digits and the diary to add to.
#pragma once

#include <optional>
#include <string_view>

#include "commands/command_run.h"
#include "station_data/station_day.h"

namespace nimbrel {

struct DayOptions {
  Units units = Units::kUs;
  YearDigits digits = YearDigits::kAsTheDiaryReads;
  std::string_view diary;  // --file, or weather.dat
};

// --units, --year-digits and --file; a value refused is a usage error of
// the run.
DayOptions ReadDayOptions(CommandRun& run);

}  // namespace nimbrel
