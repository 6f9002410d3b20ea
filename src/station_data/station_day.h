// One day of weather read from a station's data or from a script, in the
// diary's units: the readings the add screen asks for, each exactly as it
// will be typed, a trace of precipitation, and whether the precipitation
// was snow.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "console/exact_decimal.h"
#include "diary_file/diary_record.h"
#include "figures/day_reading.h"

namespace nimbrel {

enum StationReading : std::size_t {
  kHighReading,
  kLowReading,
  kBarometerReading,
  kDryBulbReading,
  kWetBulbReading,
  kPrecipReading,
  kStationReadingCount,
};

struct StationDay {
  CalendarDate date;
  std::array<std::optional<ExactDecimal>, kStationReadingCount> readings;
  bool trace = false;        // the precipitation was a trace (its reading is 0)
  std::optional<bool> snow;  // whether the source said it snowed

  bool HasReading() const;
};

// How the year is written: as the diary's two-digit rule reads it back
// (1969 to 2068 in two digits, other years in four), or always in four.
enum class YearDigits { kAsTheDiaryReads, kFour };

// The answers a person would type on the add screen for `day`: the month
// and day without leading zeros, the year, each reading's text ("T" for a
// trace; a converted zero is "0", a zero given as "0.00" stays so, as if
// typed), and "y" or "n" for snow (a day with snow, or snowfall, says
// yes). A missing reading is an empty answer.
DiaryRecord TypedAnswers(const StationDay& day, YearDigits digits);

// The day as the add screen stores those answers, into `stored`, but for a
// precipitation not read: that is stored as no reading, "--", with "---"
// for snow, or " Y" where the source said it snowed. When the
// screen would refuse an answer, why, naming the day and the field, such as
// "2012-01-05: the wet bulb 50 is above the dry bulb 45".
std::optional<std::string> StoreDay(const StationDay& day, YearDigits digits, DiaryRecord& stored);
// Why the add screen would refuse the day, as StoreDay says; none when it
// would store it.
std::optional<std::string> Refusal(const StationDay& day);

}  // namespace nimbrel
