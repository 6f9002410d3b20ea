// The number of a reading in a diary text: an optional minus sign, digits,
// and an optional point with digits (".5" too), taken to nine decimals as
// whole billionths. Kept inline, as it runs for four texts of every record.
#pragma once

#include <array>
#include <cstddef>
#include <limits>

#include "console/line_conversion.h"
#include "figures/exact_figure.h"

namespace nimbrel {

// Below every reading, so below 0: no number.
inline constexpr Billionths kNoNumber = std::numeric_limits<Billionths>::min();

namespace reading_number {

// A reading's decimals kept, and what a number of them is worth in billionths.
inline constexpr std::size_t kMostDecimals = 9;
inline constexpr auto kPowersOfTen = std::to_array<Billionths>(
    {1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000, kBillion});
static_assert(kPowersOfTen.size() == kMostDecimals + 1);

}  // namespace reading_number

// Reads the number that starts at `at`, leaving `at` past the bytes of its
// grammar: kNoNumber when they make none, or a magnitude of a billion or
// more, which is no weather figure. Read exactly in one pass, with the
// decimals past the ninth dropped: a reading written by a spreadsheet as
// 0.30000000000000004 is the 0.3 that was meant.
inline Billionths ReadUnits(const char*& at, const char* end) {
  using reading_number::kMostDecimals;
  const bool negative = at < end && *at == '-';
  if (negative) ++at;
  const char* const whole_start = at;
  Billionths whole = 0;
  for (; at < end && IsDigit(*at); ++at) {
    whole = whole * 10 + (*at - '0');
    if (whole >= kBillion) return kNoNumber;
  }
  bool any_digit = at != whole_start;
  Billionths fraction = 0;
  std::size_t decimals = 0;
  if (at < end && *at == '.') {
    const char* const fraction_start = ++at;
    for (; at < end && IsDigit(*at); ++at) {
      if (decimals == kMostDecimals) continue;
      fraction = fraction * 10 + (*at - '0');
      ++decimals;
    }
    if (at == fraction_start) return kNoNumber;
    any_digit = true;
  }
  if (!any_digit) return kNoNumber;
  const Billionths units =
      whole * kBillion + fraction * reading_number::kPowersOfTen[kMostDecimals - decimals];
  return negative ? -units : units;
}

// The number of the whole of `text` but for the blanks around it.
inline Billionths UnitsOf(std::string_view text) {
  text = Trim(text);
  const char* at = text.data();
  const char* const end = at + text.size();
  const Billionths units = ReadUnits(at, end);
  return at == end ? units : kNoNumber;
}

}  // namespace nimbrel
