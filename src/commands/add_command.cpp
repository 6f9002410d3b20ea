#include "commands/add_command.h"

#include <algorithm>
#include <array>
#include <string>

#include "commands/day_options.h"
#include "commands/diary_lines.h"
#include "commands/shown_name.h"
#include "commands/text_output.h"
#include "common/exit_status.h"
#include "diary_file/record_line.h"
#include "station_data/station_day.h"
#include "station_data/units.h"

namespace nimbrel {

namespace {

constexpr std::string_view kUsage =
    "Usage: nimbrel add --date YYYY-MM-DD [--high F] [--low F] [--barometer IN]\n"
    "                   [--dry-bulb F] [--wet-bulb F] [--precip IN|T] [--snow y|n]\n"
    "                   [--units us|metric] [--year-digits 4] [--verbose] [--file PATH]\n";

constexpr std::string_view kHelp =
    "Adds one day to the end of the diary, stored as the add screen stores the\n"
    "same answers typed: an option left out is an empty answer, with the add\n"
    "screen's defaults (\"--\" for no high, \"-----\" for no barometer, \"moot\"\n"
    "for both bulbs below freezing, \"0.0\" for no precipitation).\n"
    "\n"
    "  --date YYYY-MM-DD   the day; the year is written in two digits from 1969\n"
    "                      to 2068, as the diary's year search reads them\n"
    "  --high, --low, --dry-bulb, --wet-bulb F   temperatures\n"
    "  --barometer IN      the barometer reading\n"
    "  --precip IN|T       the precipitation, or T for a trace\n"
    "  --snow y|n          whether the precipitation was snow\n"
    "  --units us|metric   us (the default): degrees F, inches and inches of\n"
    "                      mercury; metric: degrees C, mm and hPa, converted\n"
    "  --year-digits 4     always write the year in four digits\n"
    "  --verbose           write the stored line to standard output\n"
    "  --file PATH         the diary to add to instead of weather.dat\n"
    "\n"
    "Example: nimbrel add --date 2026-12-21 --high 41 --low 28 --precip T\n";

struct ReadingOption {
  std::string_view name;
  StationReading reading;
  Quantity quantity;
};

constexpr std::array<ReadingOption, 6> kReadingOptions = {{
    {"--high", kHighReading, Quantity::kTemperature},
    {"--low", kLowReading, Quantity::kTemperature},
    {"--barometer", kBarometerReading, Quantity::kPressure},
    {"--dry-bulb", kDryBulbReading, Quantity::kTemperature},
    {"--wet-bulb", kWetBulbReading, Quantity::kTemperature},
    {"--precip", kPrecipReading, Quantity::kPrecipitation},
}};

constexpr std::array<OptionWord, 12> kOptions = {{
    {"--date", true},
    {"--high", true},
    {"--low", true},
    {"--barometer", true},
    {"--dry-bulb", true},
    {"--wet-bulb", true},
    {"--precip", true},
    {"--snow", true},
    {"--units", true},
    {"--year-digits", true},
    {"--verbose", false},
    {"--file", true},
}};

// The snow answers the option takes, as the add screen's question would.
struct SnowWord {
  std::string_view word;
  bool snow;
};
constexpr std::array<SnowWord, 4> kSnowWords = {
    {{"y", true}, {"Y", true}, {"n", false}, {"N", false}}};

// The day the options give; a refusal names the option and its value.
std::optional<StationDay> DayOf(const GivenWords& words, Units units, std::string& why) {
  StationDay day;
  const std::string_view date_text = words.Value("--date").value_or("");
  const auto year = ExactDecimal::Read(date_text.substr(0, 4));
  const bool shaped = date_text.size() == 10 && date_text[4] == '-' && date_text[7] == '-';
  const auto date =
      shaped && year && year->units() > 0
          ? ReadDate(date_text.substr(5, 2), date_text.substr(8, 2), date_text.substr(0, 4))
          : std::nullopt;
  if (!date) {
    why = RefusedValue("--date", date_text, "a date (YYYY-MM-DD) that exists");
    return std::nullopt;
  }
  day.date = *date;
  for (const ReadingOption& option : kReadingOptions) {
    const auto text = words.Value(option.name);
    if (!text) continue;
    if (option.reading == kPrecipReading && (*text == "T" || *text == "t")) {
      day.trace = true;
      day.readings[kPrecipReading] = ExactDecimal();
      continue;
    }
    const auto value = ExactDecimal::Read(*text);
    if (!value) {
      why = RefusedValue(option.name, *text, "a number");
      return std::nullopt;
    }
    day.readings[option.reading] = InDiaryUnits(*value, option.quantity, units);
  }
  if (const auto snow = words.Value("--snow")) {
    const auto found = std::find_if(kSnowWords.begin(), kSnowWords.end(),
                                    [&](const SnowWord& w) { return w.word == *snow; });
    if (found == kSnowWords.end()) {
      why = RefusedValue("--snow", *snow, "y or n");
      return std::nullopt;
    }
    day.snow = found->snow;
  }
  return day;
}

}  // namespace

int RunAdd(std::span<const std::string_view> arguments, CommandHost& host) {
  const GivenWords words = ReadGivenWords(arguments, kOptions);
  if (words.help) return WriteHelp(host, kUsage, kHelp);
  if (!words.wrong.empty()) return Misuse(host, words.wrong, kUsage);
  if (!words.operands.empty()) {
    return Misuse(host, "unexpected argument '" + ShownName(words.operands.front()) + "'", kUsage);
  }
  if (!words.Has("--date")) return Misuse(host, "add needs --date", kUsage);
  std::string why;
  const auto options = ReadDayOptions(words, why);
  const auto day = options ? DayOf(words, options->units, why) : std::nullopt;
  if (!day) return Misuse(host, why, kUsage);
  DiaryRecord stored;
  if (const auto refusal = StoreDay(*day, options->digits, stored)) {
    host.Complain("nimbrel: " + *refusal + "\n");
    return kUsageStatus;
  }
  const std::string_view path = options->diary;
  const std::string line = RecordLine(stored);
  if (!AddLineToDiary(host.Files(), path, line, why)) {
    host.Complain("nimbrel: " + ShownName(path) + ": " + why + "\n");
    return kFileStatus;
  }
  if (!words.Has("--verbose")) return kDoneStatus;
  TextOutput out(host.StandardOutput());
  out.Stored(line);
  return out.Flush() ? kDoneStatus : kFileStatus;
}

}  // namespace nimbrel
