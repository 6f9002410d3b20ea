/*
 * Checks the units, then the year's digits, then the diary's name, so of several bad values the
 * earliest in this order is reported.
 */
#include "commands/day_options.h"

namespace nimbrel {

Checked<DayOptions> ReadDayOptions(const GivenWords& given) {
  DayOptions options;
  const auto units = given.UnitsAsked();
  if (!units.ok()) return units.misuse();
  options.units = *units;
  if (const auto digits = given.Value("--year-digits")) {
    if (*digits != "4")
      return Misuse{"not a choice of --year-digits: '" + ShownName(*digits) + "'"};
    options.digits = YearDigits::kFour;
  }
  options.diary = given.File();
  // Days are added to a file's end, which standard input does not offer.
  if (options.diary == "-") return Misuse{"the diary to add to cannot be standard input"};
  return options;
}

}  // namespace nimbrel
