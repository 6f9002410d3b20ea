#include "console/exact_decimal.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "console/line_conversion.h"

namespace nimbrel {

namespace {

// The units of `value` at the larger scale `scale`.
WideUnits UnitsAt(ExactDecimal value, int scale) {
  return WideUnits{value.units()} * PowerOfTen(scale - value.scale());
}

}  // namespace

WideUnits PowerOfTen(int exponent) {
  WideUnits power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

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
  std::int64_t units = 0;
  int scale = 0;
  int digits = 0;
  bool point = false;
  for (const char c : text) {
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (!IsDigit(c)) return std::nullopt;
    // Leading zeros hold no digit of the value.
    if (units != 0 || c != '0') ++digits;
    if (point) ++scale;
    if (digits > kMostDigits || scale > kMostScale) return std::nullopt;
    units = units * 10 + (c - '0');
  }
  const bool any_digit = text.size() > (point ? 1u : 0u);
  if (!any_digit) return std::nullopt;
  return ExactDecimal(negative ? -units : units, scale);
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

// The digits written from the end of a small piece, the point put in as
// they go and zeros before it where the value is less than one.
void ExactDecimal::AppendText(std::string& text) const {
  char piece[32];
  char* start = std::end(piece);
  auto magnitude = static_cast<std::uint64_t>(units_ < 0 ? -units_ : units_);
  int written = 0;
  do {
    if (written == scale_ && written > 0) *--start = '.';
    *--start = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
    ++written;
  } while (magnitude != 0 || written <= scale_);
  if (units_ < 0) *--start = '-';
  text.append(start, std::end(piece));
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
