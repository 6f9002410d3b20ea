#include "console/exact_decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>

#include "console/line_conversion.h"

namespace nimbrel {

namespace {

// The units of `value` at the larger scale `scale`.
WideUnits UnitsAt(ExactDecimal value, int scale) {
  return WideUnits{value.units()} * PowerOfTen(scale - value.scale());
}

// "00" to "99", two digits at a time.
constexpr auto kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// The decimal digits of `value`, 1 for zero: its count of bits times
// log10(2) (1233 / 4096), and one more unless it is below that power of ten.
int DigitsOf(std::uint64_t value) {
  const int guess = static_cast<int>((std::bit_width(value | 1) * 1233) >> 12);
  return guess + ((value | 1) >= static_cast<std::uint64_t>(PowerOfTen(guess)) ? 1 : 0);
}

}  // namespace

WideUnits QuotientRounded(WideUnits numerator, WideUnits denominator) {
  const bool negative = (numerator < 0) != (denominator < 0);
  const WideUnits n = numerator < 0 ? -numerator : numerator;
  const WideUnits d = denominator < 0 ? -denominator : denominator;
  // Most quotients fit 64 bits, whose division is many times quicker.
  constexpr WideUnits kNarrow = WideUnits{1} << 61;
  const WideUnits magnitude =
      n < kNarrow && d < kNarrow
          ? WideUnits{static_cast<std::int64_t>(2 * n + d) / static_cast<std::int64_t>(2 * d)}
          : (2 * n + d) / (2 * d);
  return negative ? -magnitude : magnitude;
}

std::optional<ExactDecimal> ExactDecimal::Read(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  // Unsigned, so that the units of too many digits wrap harmlessly before
  // the count of digits refuses them.
  std::uint64_t units = 0;
  int digits = 0;
  int scale = 0;
  bool point = false;
  for (const char c : text) {
    const unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};
    if (digit < 10) {
      units = units * 10 + digit;
      digits += units != 0 ? 1 : 0;  // leading zeros hold no digit of the value
      scale += point ? 1 : 0;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  const bool any_digit = text.size() > (point ? 1u : 0u);
  if (!any_digit || digits > kMostDigits || scale > kMostScale) return std::nullopt;
  const auto magnitude = static_cast<std::int64_t>(units);
  return ExactDecimal(negative ? -magnitude : magnitude, scale);
}

ExactDecimal ExactDecimal::Plus(ExactDecimal other) const {
  const int scale = std::max(scale_, other.scale_);
  return ExactDecimal(static_cast<std::int64_t>(UnitsAt(*this, scale) + UnitsAt(other, scale)),
                      scale);
}

ExactDecimal ExactDecimal::Times(std::int64_t factor) const {
  return ExactDecimal(units_ * factor, scale_);
}

ExactDecimal ExactDecimal::DividedRounded(ExactDecimal divisor, int places) const {
  // (u / 10^s) / (v / 10^t) * 10^p = u * 10^(t + p) / (v * 10^s)
  const WideUnits numerator = WideUnits{units_} * PowerOfTen(divisor.scale_ + places);
  const WideUnits denominator = WideUnits{divisor.units_} * PowerOfTen(scale_);
  return ExactDecimal(static_cast<std::int64_t>(QuotientRounded(numerator, denominator)), places);
}

std::string ExactDecimal::Text() const {
  std::string text;
  AppendText(text);
  return text;
}

void ExactDecimal::AppendText(std::string& text) const {
  char piece[kMostText];
  text.append(piece, Write(piece));
}

// The length is counted first, so the digits go straight to their places
// from the end: the places after the point, the point, the whole units two
// digits at a time, the sign.
char* ExactDecimal::Write(char* out) const {
  // Held apart from the object, which the digits written might alias.
  const int scale = scale_;
  const bool negative = units_ < 0;
  // Unsigned, so that the most negative units have a magnitude too.
  std::uint64_t magnitude = static_cast<std::uint64_t>(units_);
  if (negative) magnitude = 0 - magnitude;
  const int digits = std::max(DigitsOf(magnitude), scale + 1);
  char* const end = out + (negative ? 1 : 0) + digits + (scale > 0 ? 1 : 0);
  char* at = end;
  for (int place = 0; place < scale; ++place, magnitude /= 10) {
    *--at = static_cast<char>('0' + magnitude % 10);
  }
  if (scale > 0) *--at = '.';
  for (; magnitude >= 10; magnitude /= 100) {
    at -= 2;
    std::copy_n(&kDigitPairs[2 * (magnitude % 100)], 2, at);
  }
  if (at != out + (negative ? 1 : 0)) *--at = static_cast<char>('0' + magnitude);
  if (negative) *--at = '-';
  return end;
}

ExactDecimal ExactDecimal::Trimmed() const {
  ExactDecimal trimmed = *this;
  while (trimmed.scale_ > 0 && trimmed.units_ % 10 == 0) {
    trimmed.units_ /= 10;
    --trimmed.scale_;
  }
  return trimmed;
}

bool operator==(ExactDecimal a, ExactDecimal b) {
  const int scale = std::max(a.scale_, b.scale_);
  return UnitsAt(a, scale) == UnitsAt(b, scale);
}

}  // namespace nimbrel
