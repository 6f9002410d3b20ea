#include "commands/day_options.h"

namespace nimbrel {

DayOptions ReadDayOptions(CommandRun& run) {
  DayOptions options;
  options.units = run.UnitsAsked();
  if (const auto digits = run.Value("--year-digits")) {
    if (*digits != "4") run.Misuse("not a choice of --year-digits: '" + ShownName(*digits) + "'");
    options.digits = YearDigits::kFour;
  }
  options.diary = run.file();
  if (options.diary == "-") run.Misuse("the diary to add to cannot be standard input");
  return options;
}

}  // namespace nimbrel
