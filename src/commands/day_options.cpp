#include "commands/day_options.h"

#include "commands/shown_name.h"
#include "commands/text_output.h"
#include "common/exit_status.h"
#include "diary_file/diary_record.h"

namespace nimbrel {

std::string RefusedValue(std::string_view option, std::string_view value, std::string_view what) {
  return std::string(option) + " '" + ShownName(value) + "' is not " + std::string(what);
}

std::optional<DayOptions> ReadDayOptions(const GivenWords& words, std::string& why) {
  DayOptions options;
  const auto units = words.Value("--units");
  if (units) {
    const auto read = ReadUnits(*units);
    if (!read) why = RefusedValue("--units", *units, "us or metric");
    options.units = read.value_or(Units::kUs);
  }
  if (const auto digits = words.Value("--year-digits")) {
    if (*digits != "4") why = RefusedValue("--year-digits", *digits, "4");
    options.digits = YearDigits::kFour;
  }
  options.diary = words.Value("--file").value_or(kDiaryFileName);
  if (options.diary == "-") why = "the diary to add to cannot be standard input";
  if (!why.empty()) return std::nullopt;
  return options;
}

int WriteHelp(CommandHost& host, std::string_view usage, std::string_view help) {
  TextOutput out(host.StandardOutput());
  out << usage << help;
  return out.Flush() ? kDoneStatus : kFileStatus;
}

int Misuse(CommandHost& host, std::string_view why, std::string_view usage) {
  host.Complain("nimbrel: " + std::string(why) + "\n" + std::string(usage));
  return kUsageStatus;
}

}  // namespace nimbrel
