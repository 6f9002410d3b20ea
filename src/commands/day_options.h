// What `add` and `import` share of their words: the units and the year's
// digits, the diary to add to, a refused value named with its option, and
// the help or a usage error written the one way.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "commands/command_host.h"
#include "commands/given_words.h"
#include "station_data/station_day.h"
#include "station_data/units.h"

namespace nimbrel {

struct DayOptions {
  Units units = Units::kUs;
  YearDigits digits = YearDigits::kAsTheDiaryReads;
  std::string_view diary;  // --file, or weather.dat
};

// "--units 'si' is not us or metric".
std::string RefusedValue(std::string_view option, std::string_view value, std::string_view what);

// --units, --year-digits and --file; nothing, with why, for a value refused.
std::optional<DayOptions> ReadDayOptions(const GivenWords& words, std::string& why);

// The usage and the help on standard output: the status.
int WriteHelp(CommandHost& host, std::string_view usage, std::string_view help);
// "nimbrel: WHY" and the usage on standard error: the usage status.
int Misuse(CommandHost& host, std::string_view why, std::string_view usage);

}  // namespace nimbrel
