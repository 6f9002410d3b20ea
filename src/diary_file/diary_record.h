// One day of the weather diary: ten texts, kept exactly as typed or as the
// add screen's defaults set them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace nimbrel {

// A record's ten texts seen where they are kept, in the reader's block or
// in a DiaryRecord: valid as long as what they view.
struct RecordTexts {
  std::string_view month;
  std::string_view day;
  std::string_view year;
  std::string_view barometer;
  std::string_view dry_bulb;
  std::string_view wet_bulb;
  std::string_view high;
  std::string_view low;
  std::string_view precip;
  std::string_view snow;
};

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

  // Its texts, wherever a record's texts are read; valid while it is.
  operator RecordTexts() const;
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
inline constexpr auto kTextsInFileOrder = std::to_array<std::string_view RecordTexts::*>({
    &RecordTexts::month,
    &RecordTexts::day,
    &RecordTexts::year,
    &RecordTexts::barometer,
    &RecordTexts::dry_bulb,
    &RecordTexts::wet_bulb,
    &RecordTexts::high,
    &RecordTexts::low,
    &RecordTexts::precip,
    &RecordTexts::snow,
});
static_assert(kTextsInFileOrder.size() == kFileOrder.size());

inline DiaryRecord::operator RecordTexts() const {
  RecordTexts texts;
  for (std::size_t i = 0; i < kFileOrder.size(); ++i) {
    texts.*kTextsInFileOrder[i] = this->*kFileOrder[i];
  }
  return texts;
}

// The diary file in the current folder.
inline constexpr std::string_view kDiaryFileName = "weather.dat";

}  // namespace nimbrel
