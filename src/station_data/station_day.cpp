#include "station_data/station_day.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <string>

#include "diary_file/add_day_rules.h"

namespace nimbrel {

namespace {

// The diary field each reading is typed into.
constexpr auto kAnswerFields = std::to_array<std::string DiaryRecord::*>({
    &DiaryRecord::high,
    &DiaryRecord::low,
    &DiaryRecord::barometer,
    &DiaryRecord::dry_bulb,
    &DiaryRecord::wet_bulb,
    &DiaryRecord::precip,
});
static_assert(kAnswerFields.size() == kStationReadingCount);

constexpr int kLastTwoDigitYear = kFirstTwoDigitYear + 99;

// A precipitation that was not read is stored as no reading, as "--" stands
// for no high, never as the "0.0" of an empty answer, which says the day
// was dry; its snow field says whether the source said it snowed.
constexpr std::string_view kNoPrecip = "--";
constexpr std::string_view kSnowed = " Y";
constexpr std::string_view kNoSnow = "---";

// `number` typed into `answer`, over what it held, with zeros in front
// to `digits` digits.
void TypeNumber(int number, std::size_t digits, std::string& answer) {
  char room[std::numeric_limits<int>::digits10 + 2];
  const char* const end = std::to_chars(std::begin(room), std::end(room), number).ptr;
  const auto length = static_cast<std::size_t>(end - room);
  answer.assign(length < digits ? digits - length : 0, '0');
  answer.append(room, length);
}

void TypeYear(int year, YearDigits digits, std::string& answer) {
  if (digits == YearDigits::kAsTheDiaryReads && year >= kFirstTwoDigitYear &&
      year <= kLastTwoDigitYear) {
    TypeNumber(year % 100, 2, answer);
  } else {
    TypeNumber(year, 4, answer);
  }
}

// "2012-01-05: the wet bulb 50 is above the dry bulb 45".
std::string BulbsRefused(const StationDay& day, std::string_view dry_bulb,
                         std::string_view wet_bulb) {
  return IsoDate(day.date) + ": the wet bulb " + std::string(wet_bulb) + " is above the dry bulb " +
         std::string(dry_bulb);
}

// The answers typed into `answers`, over what it held: a day after day
// stored into one record reuses its texts' room.
void TypeAnswers(const StationDay& day, YearDigits digits, DiaryRecord& answers) {
  TypeNumber(day.date.month, 1, answers.month);
  TypeNumber(day.date.day, 1, answers.day);
  TypeYear(day.date.year, digits, answers.year);
  for (std::size_t i = 0; i < kStationReadingCount; ++i) {
    std::string& answer = answers.*kAnswerFields[i];
    answer.clear();
    if (day.readings[i]) day.readings[i]->AppendText(answer);
  }
  if (day.trace) answers.precip = "T";
  answers.snow = day.snow.value_or(false) ? "y" : "n";
}

}  // namespace

bool StationDay::HasReading() const {
  return snow.has_value() || std::any_of(readings.begin(), readings.end(),
                                         [](const auto& reading) { return reading.has_value(); });
}

std::optional<std::string> StoreDay(const StationDay& day, YearDigits digits, DiaryRecord& stored) {
  TypeAnswers(day, digits, stored);
  // Refused, the answers stay as typed.
  if (!StoreAnswers(stored)) return BulbsRefused(day, stored.dry_bulb, stored.wet_bulb);
  if (!day.readings[kPrecipReading]) {
    stored.precip = kNoPrecip;
    stored.snow = day.snow.value_or(false) ? kSnowed : kNoSnow;
  }
  return std::nullopt;
}

std::optional<std::string> Refusal(const StationDay& day) {
  // The only refusal is of the bulbs, and an empty wet bulb is never above
  // the dry: nearly every station gives none.
  const auto& wet = day.readings[kWetBulbReading];
  if (!wet) return std::nullopt;
  const auto& dry = day.readings[kDryBulbReading];
  char dry_room[ExactDecimal::kMostText];
  char wet_room[ExactDecimal::kMostText];
  const std::string_view dry_text(dry_room, dry ? dry->Write(dry_room) : dry_room);
  const std::string_view wet_text(wet_room, wet->Write(wet_room));
  if (!RefusesBulbs(dry_text, wet_text)) return std::nullopt;
  return BulbsRefused(day, dry_text, wet_text);
}

DiaryRecord TypedAnswers(const StationDay& day, YearDigits digits) {
  DiaryRecord answers;
  TypeAnswers(day, digits, answers);
  return answers;
}

}  // namespace nimbrel
