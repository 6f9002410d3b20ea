// The limits of the summary's day counts as their headings give them: the
// days of a high of 90 F or more, of precipitation of 0.01 inch or more, and
// the like. In metric units a limit is the one counted, converted: 32.2 C
// (90 F), not a round 32 that would count a day of 32.1 C. The report, the
// month day by day and the site all head their counts from here.
#pragma once

#include <string>
#include <string_view>

#include "console/unit_conversions.h"

namespace nimbrel {

struct CountLimit {
  std::string_view key;  // the count's key, as the summary's JSON names it
  bool at_least;         // days at or above the limit; else at or below
  std::string_view us;
  std::string_view metric;

  std::string_view In(Units units) const { return units == Units::kMetric ? metric : us; }
};

// clang-format off
inline constexpr CountLimit kCountLimits[] = {
    {"days_high_ge_90", true, "90", "32.2"},
    {"days_high_le_32", false, "32", "0"},
    {"days_low_le_32", false, "32", "0"},
    {"days_low_le_0", false, "0", "-17.8"},
    {"days_precip_ge_001", true, "0.01", "0.25"},
    {"days_precip_ge_010", true, "0.10", "2.5"},
    {"days_precip_ge_100", true, "1.00", "25.4"},
};
// clang-format on

// The limit of the count `key`; none for a figure that is not a day count.
inline const CountLimit* CountLimitOf(std::string_view key) {
  for (const CountLimit& limit : kCountLimits) {
    if (limit.key == key) return &limit;
  }
  return nullptr;
}

// "≥32.2", "≤0": the limit after its sign, in code page 437 (0xF2 is "≥",
// 0xF3 "≤"), as the text reports head a count.
inline std::string LimitHeading(const CountLimit& limit, Units units) {
  return std::string(limit.at_least ? "\xF2" : "\xF3").append(limit.In(units));
}

}  // namespace nimbrel
