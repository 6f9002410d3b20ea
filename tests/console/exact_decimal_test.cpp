// Decimals read from text, rounded and written back without losing a digit.
#include "console/exact_decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string_view>

namespace nimbrel {
namespace {

// An accepted text keeps the decimal places it was typed with, so "30.10" stays "30.10", while a
// plus sign, a bare point and leading zeros go. Zero loses its minus: "-0.0" reads as "0.0". The
// limits are 9 places and 18 digits in all: 1234567890.12345678 has 10 + 8 and is taken, one more
// place makes 19 and is refused.
TEST(ExactDecimal, ReadsDecimalTextExactly) {
  const struct {
    std::string_view text;
    std::string_view held;  // empty: not a number
  } cases[] = {
      {"45", "45"},
      {"30.12", "30.12"},
      {"30.10", "30.10"},
      {"-0.5", "-0.5"},
      {".5", "0.5"},
      {"5.", "5"},
      {"+7", "7"},
      {"-0.0", "0.0"},
      {"007", "7"},
      {"0.05", "0.05"},
      {"", ""},
      {"-", ""},
      {".", ""},
      {"1e5", ""},
      {"1.2.3", ""},
      {" 5", ""},
      {"12,5", ""},
      {"0.1234567891", ""},         // more places than a value holds
      {"1234567890123456789", ""},  // more digits than a value holds
      {"123456789012345678", "123456789012345678"},
      {"000000000000000000001.5", "1.5"},  // leading zeros are no digits of it
      {"0.000000001", "0.000000001"},
      {"-.5", "-0.5"},
      {"+-5", ""},
      {"5-", ""},
      {"1234567890.12345678", "1234567890.12345678"},
      {"1234567890.123456789", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto value = ExactDecimal::Read(c.text);
    // A refusal is turned into empty text here, so one comparison covers both outcomes; a text
    // wrongly accepted would show its digits.
    EXPECT_EQ(value ? value->Text() : "", c.held);
  }
}

// The half is judged on the decimal digits as typed, and the sign plays no part: 0.125 goes to
// 0.13 and -0.125 to -0.13. A result of zero carries no minus (-0.04 gives "0.0"), and missing
// places are filled with zeros (12 gives "12.00").
TEST(ExactDecimal, RoundsHalvesAwayFromZeroOnTheExactValue) {
  const struct {
    std::string_view text;
    int places;
    std::string_view rounded;
  } cases[] = {
      {"0.125", 2, "0.13"}, {"-0.125", 2, "-0.13"}, {"0.124999", 2, "0.12"},
      {"2.675", 2, "2.68"},  // 2.67 in binary floating point
      {"1.005", 2, "1.01"}, {"-0.04", 1, "0.0"},    {"0.05", 1, "0.1"},
      {"-0.05", 1, "-0.1"}, {"55.04", 1, "55.0"},   {"9.95", 1, "10.0"},
      {"12", 2, "12.00"},   {"0.5", 0, "1"},        {"-2.5", 0, "-3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The result of Read() is used unchecked, so each text in this table must be one that it
    // accepts.
    EXPECT_EQ(ExactDecimal::Read(c.text)->Rounded(c.places).Text(), c.rounded);
  }
}

TEST(ExactDecimal, DividesExactlyBeforeRounding) {
  // 10.9 / 25.4 = 0.42913..., 0.05 / 25.4 = 0.00196..., 1016.0 / 33.86389 = 30.0025...
  EXPECT_EQ(ExactDecimal(109, 1).DividedRounded(ExactDecimal(254, 1), 2).Text(), "0.43");
  // A quotient that rounds away to nothing still shows the places asked for.
  EXPECT_EQ(ExactDecimal(5, 2).DividedRounded(ExactDecimal(254, 1), 2).Text(), "0.00");
  EXPECT_EQ(ExactDecimal(10160, 1).DividedRounded(ExactDecimal(338639, 4), 2).Text(), "30.00");
  // -1 / 8 is -0.125, an exact half, and goes away from zero like the halves in Rounded().
  EXPECT_EQ(ExactDecimal(-1, 0).DividedRounded(ExactDecimal(8, 0), 2).Text(), "-0.13");
}

TEST(ExactDecimal, TrimmedTextIsAsAPersonTypesIt) {
  const struct {
    ExactDecimal value;
    std::string_view text;
  } cases[] = {
      {{5500, 2}, "55"}, {{556, 1}, "55.6"}, {{40, 2}, "0.4"},
      {{0, 3}, "0"},     {{-400, 1}, "-40"}, {{3012, 2}, "30.12"},
      {{7, 3}, "0.007"}, {{-5, 1}, "-0.5"},  {{100000000, 0}, "100000000"},  // never an exponent
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.Trimmed().Text(), c.text);
}

// Where the count of digits changes, zeros before the point, and the
// longest units there are, which Write() fits in kMostText bytes.
TEST(ExactDecimal, WritesEveryDigitInItsPlace) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  // The least value has no positive counterpart in 64 bits, so its digits can't be had by plain
  // negation. With 9 places it is also the longest text here: a minus, 19 digits and a point, 21
  // characters.
  constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
  const struct {
    ExactDecimal value;
    std::string_view text;
  } cases[] = {
      {{0, 0}, "0"},
      {{9, 0}, "9"},
      {{10, 0}, "10"},
      {{99, 0}, "99"},
      {{100, 0}, "100"},
      {{-1000, 0}, "-1000"},
      {{0, 2}, "0.00"},
      {{5, 3}, "0.005"},
      {{-5, 3}, "-0.005"},
      {{100, 2}, "1.00"},
      {{-4530, 1}, "-453.0"},
      {{999'999'999, 9}, "0.999999999"},
      {{kMost, 0}, "9223372036854775807"},
      {{kMost, 9}, "9223372036.854775807"},
      {{kLeast, 0}, "-9223372036854775808"},
      {{kLeast, 9}, "-9223372036.854775808"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.value.Text(), c.text);
    char piece[ExactDecimal::kMostText];
    // The view ends where the result of Write() says, so the piece needs no terminating zero.
    EXPECT_EQ(std::string_view(piece, c.value.Write(piece)), c.text);
  }
}

// Equality goes by value and not by units: 50 with 1 place and 5 with none are both five.
TEST(ExactDecimal, EqualValuesCompareEqualAtAnyScale) {
  EXPECT_EQ(ExactDecimal(50, 1), ExactDecimal(5, 0));
  EXPECT_FALSE(ExactDecimal(51, 1) == ExactDecimal(5, 0));
  // The sum takes the finer of the two scales: 12.0 becomes 1200 hundredths, and 5 more make
  // 12.05.
  EXPECT_EQ(ExactDecimal(120, 1).Plus(ExactDecimal(5, 2)).Text(), "12.05");
}

}  // namespace
}  // namespace nimbrel
