// One day of the weather diary: ten texts, kept exactly as typed or as the
// add screen's defaults set them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace nimbrel {

struct DiaryRecord {
  std::string month;
  std::string day;
  std::string year;       // the two digits after 19, as the add screen invites
  std::string barometer;  // no unit
  std::string dry_bulb;   // degrees F, or "moot" below freezing
  std::string wet_bulb;   // degrees F, may be empty, or "moot"
  std::string high;
  std::string low;
  std::string precip;  // inches, " T" for a trace
  std::string snow;    // " Y", " N", "---" when there was no precipitation
};

// The fields in the order the diary file holds them.
inline constexpr auto kFileOrder = std::to_array<std::string DiaryRecord::*>({
    &DiaryRecord::month,
    &DiaryRecord::day,
    &DiaryRecord::year,
    &DiaryRecord::barometer,
    &DiaryRecord::dry_bulb,
    &DiaryRecord::wet_bulb,
    &DiaryRecord::high,
    &DiaryRecord::low,
    &DiaryRecord::precip,
    &DiaryRecord::snow,
});

// The diary file in the current folder.
inline constexpr std::string_view kDiaryFileName = "weather.dat";

}  // namespace nimbrel
