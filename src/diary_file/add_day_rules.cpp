#include "diary_file/add_day_rules.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "console/line_conversion.h"

namespace nimbrel {

namespace {

constexpr float kFreezingPoint = 32;
// Both bulb readings below freezing, where the wet bulb tells nothing.
constexpr std::string_view kMoot = "moot";

// An answer the diary stores in another form.
struct Rewrite {
  std::string_view answer;
  std::string_view stored;
  bool no_snow = false;  // the snow field is settled too and not asked
};

constexpr Rewrite kPrecipRewrites[] = {
    {"t", " T"},
    {"T", " T"},
    {"", "0.0", true},
    {"0", "0.0", true},
};
constexpr std::string_view kNoSnow = "---";

constexpr Rewrite kSnowRewrites[] = {
    {"y", " Y"}, {"Y", " Y"}, {"n", " N"}, {"N", " N"}, {"", " N"},
};

constexpr std::string_view kRefusedMonths[] = {"13", "14", "15", "16"};

constexpr std::string_view kNoBarometer = "-----";
constexpr std::string_view kNoTemperature = "--";

// The rewrite of `answer` in `table`, or none when it is stored as typed.
template <std::size_t N>
const Rewrite* FindRewrite(const Rewrite (&table)[N], std::string_view answer) {
  const auto* found = std::find_if(std::begin(table), std::end(table),
                                   [&](const Rewrite& r) { return r.answer == answer; });
  return found == std::end(table) ? nullptr : found;
}

bool StartsNumber(std::string_view text) {
  const auto digit_at = [&](std::size_t i) { return i < text.size() && IsDigit(text[i]); };
  return digit_at(0) || (text.starts_with('.') && digit_at(1));
}

// Both bulbs stored as moot, the dry one being below freezing.
void MootBulbs(DiaryRecord& record) {
  record.dry_bulb = kMoot;
  record.wet_bulb = kMoot;
}

enum class Bulbs { kKept, kMoot, kRefused };

// What the screen does with the bulb answers, the dry one read once: an
// import stores a million days.
Bulbs RuleOfBulbs(std::string_view dry_bulb, std::string_view wet_bulb) {
  const float dry = ReadingValue(dry_bulb);
  if (dry < kFreezingPoint) return Bulbs::kMoot;
  return ReadingValue(wet_bulb) > dry ? Bulbs::kRefused : Bulbs::kKept;
}

// Up to seven digits with an optional point: exact in a float, as is each
// power of ten it is divided by, so that the one rounding of the division
// gives the float nearest the decimal, as std::from_chars does; an import
// reads four bulbs a day. Nothing for any other text.
constexpr std::size_t kMostShortDigits = 7;
constexpr float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};

std::optional<float> ShortDecimalValue(std::string_view text) {
  std::uint32_t units = 0;
  std::size_t digits = 0;
  std::size_t places = 0;
  bool point = false;
  for (const char c : text) {
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (!IsDigit(c) || ++digits > kMostShortDigits) return std::nullopt;
    units = units * 10 + static_cast<std::uint32_t>(c - '0');
    if (point) ++places;
  }
  return static_cast<float>(units) / kPowersOfTen[places];
}

}  // namespace

bool IsLeaveAnswer(std::string_view month) {
  return month == "Q" || month == "q";
}

bool IsRefusedMonth(std::string_view month) {
  return std::find(std::begin(kRefusedMonths), std::end(kRefusedMonths), month) !=
         std::end(kRefusedMonths);
}

float ReadingValue(std::string_view answer) {
  answer.remove_prefix(std::min(answer.find_first_not_of(' '), answer.size()));
  const bool negative = answer.starts_with('-');
  if (negative || answer.starts_with('+')) answer.remove_prefix(1);
  if (!StartsNumber(answer)) return 0;
  if (const auto value = ShortDecimalValue(answer)) return negative ? -*value : *value;
  float value = 0;
  const auto [end, error] = std::from_chars(answer.data(), answer.data() + answer.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Beyond the largest real: an infinity, so it compares as the huge
    // number it is; below the smallest: 0 or the nearest tiny real.
    value = std::strtof(std::string(answer.data(), end).c_str(), nullptr);
  }
  return negative ? -value : value;
}

bool IsBelowFreezing(std::string_view dry_bulb) {
  return ReadingValue(dry_bulb) < kFreezingPoint;
}

bool ApplyFreezingRule(DiaryRecord& record) {
  if (!IsBelowFreezing(record.dry_bulb)) return false;
  MootBulbs(record);
  return true;
}

bool IsWetAboveDry(std::string_view wet_bulb, std::string_view dry_bulb) {
  return ReadingValue(wet_bulb) > ReadingValue(dry_bulb);
}

bool ApplyPrecipRule(DiaryRecord& record) {
  const Rewrite* rewrite = FindRewrite(kPrecipRewrites, record.precip);
  if (rewrite == nullptr) return true;
  record.precip = rewrite->stored;
  if (rewrite->no_snow) record.snow = kNoSnow;
  return !rewrite->no_snow;
}

void ApplySnowRule(DiaryRecord& record) {
  if (const Rewrite* rewrite = FindRewrite(kSnowRewrites, record.snow)) {
    record.snow = rewrite->stored;
  }
}

void ApplyDefaults(DiaryRecord& record) {
  if (record.barometer.empty()) record.barometer = kNoBarometer;
  if (record.high.empty()) {
    record.high = kNoTemperature;
    if (record.low.empty()) record.low = kNoTemperature;
  }
}

bool RefusesBulbs(std::string_view dry_bulb, std::string_view wet_bulb) {
  return RuleOfBulbs(dry_bulb, wet_bulb) == Bulbs::kRefused;
}

bool StoreAnswers(DiaryRecord& answers) {
  const Bulbs bulbs = RuleOfBulbs(answers.dry_bulb, answers.wet_bulb);
  if (bulbs == Bulbs::kRefused) return false;
  if (bulbs == Bulbs::kMoot) MootBulbs(answers);
  if (ApplyPrecipRule(answers)) ApplySnowRule(answers);
  ApplyDefaults(answers);
  return true;
}

}  // namespace nimbrel
