// A decimal number held exactly, as a whole number of units of ten to the
// minus `scale`: "30.12" is 3012 units at scale 2. Readings read from text
// keep their digits, and conversions round the exact value, never a binary
// approximation of it, so 0.125 rounds to 0.13 and -0.125 to -0.13.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nimbrel {

// Wide enough for exact sums and products of decimal values.
__extension__ typedef __int128 WideUnits;

// Ten to the power `exponent`, from 0 to 38 (the most a WideUnits holds).
inline constexpr auto kPowersOfTen = [] {
  std::array<WideUnits, 39> powers{1};
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();
inline WideUnits PowerOfTen(int exponent) {
  return kPowersOfTen[static_cast<std::size_t>(exponent)];
}
// numerator / denominator (not zero) to the nearest whole number, halves
// away from zero.
WideUnits QuotientRounded(WideUnits numerator, WideUnits denominator);

class ExactDecimal {
 public:
  // The most digits after the point, and in all, that a value may hold.
  static constexpr int kMostScale = 9;
  static constexpr int kMostDigits = 18;
  // The longest text of a value of up to kMostScale places: a sign, the
  // 19 digits of any units and a point.
  static constexpr std::size_t kMostText = 21;

  constexpr ExactDecimal() = default;
  constexpr ExactDecimal(std::int64_t units, int scale) : units_(units), scale_(scale) {}

  // An optional sign, digits, and an optional point with digits (".5" and
  // "5." too); nothing around it. Nothing when the text is no such number
  // or holds more digits than a value may.
  static std::optional<ExactDecimal> Read(std::string_view text);

  std::int64_t units() const { return units_; }
  int scale() const { return scale_; }
  bool IsZero() const { return units_ == 0; }

  // The exact sum, and the exact product by a whole number.
  ExactDecimal Plus(ExactDecimal other) const;
  ExactDecimal Times(std::int64_t factor) const;
  // This value divided by `divisor` (not zero), rounded to `places` digits
  // after the point, halves away from zero.
  ExactDecimal DividedRounded(ExactDecimal divisor, int places) const;
  ExactDecimal Rounded(int places) const { return DividedRounded(ExactDecimal(1, 0), places); }

  // The same value with no trailing zeros after the point.
  ExactDecimal Trimmed() const;

  // The value with every digit it holds: "30.10", "-0.5"; or that text
  // appended to `text`, or written at `out` (at most kMostText bytes), the
  // end of it returned.
  std::string Text() const;
  void AppendText(std::string& text) const;
  char* Write(char* out) const;

  // Equal values at any scale compare equal.
  friend bool operator==(ExactDecimal a, ExactDecimal b);

 private:
  std::int64_t units_ = 0;
  int scale_ = 0;
};

}  // namespace nimbrel
