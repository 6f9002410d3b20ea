/*
 * Checks the printed text of whole numbers and reals: a blank or a minus in front, a blank behind,
 * and for reals at most seven significant digits. Each table pairs a value with its whole text,
 * blanks included.
 */
#include "console/number_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace nimbrel {
namespace {

TEST(NumberFormat, WholeNumbersHaveASignPositionAndATrailingBlank) {
  const struct {
    int value;
    const char* printed;
  } cases[] = {{25, " 25 "}, {-3, "-3 "}, {0, " 0 "}, {32767, " 32767 "}, {-32768, "-32768 "}};
  for (const auto& c : cases) EXPECT_EQ(FormatWhole(c.value), c.printed) << c.value;
}

// The zero before the point is left out, and negative zero prints as 0. 9999999 just fits seven
// digits; 1e7 would need eight and takes an exponent. Digits beyond the seventh are rounded, so
// 1234567.8 prints as 1234568.
TEST(NumberFormat, Reals) {
  const struct {
    float value;
    const char* printed;
  } cases[] = {
      {0.5f, " .5 "},
      {12.5f, " 12.5 "},
      {3.0f, " 3 "},
      {7.0f, " 7 "},
      {0.25f, " .25 "},
      {1.0f / 3.0f, " .3333333 "},
      {-0.5f, "-.5 "},
      {29.9f, " 29.9 "},
      {0.0f, " 0 "},
      {-0.0f, " 0 "},
      {9999999.0f, " 9999999 "},
      {1e7f, " 1E+07 "},
      {12345678.0f, " 1.234568E+07 "},
      {-2.5e9f, "-2.5E+09 "},
      {123.4567f, " 123.4567 "},
      {1234567.8f, " 1234568 "},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatReal(c.value), c.printed) << c.value;
}

// Never "inf" or "nan": an infinity shows as the largest real of its sign,
// a value that is no number as 0.
TEST(NumberFormat, RealsBeyondTheLargestOrNoNumberAtAll) {
  using Limits = std::numeric_limits<float>;
  const struct {
    float value;
    const char* printed;
  } cases[] = {
      {Limits::max(), " 3.402823E+38 "},      {-Limits::max(), "-3.402823E+38 "},
      {Limits::infinity(), " 3.402823E+38 "}, {-Limits::infinity(), "-3.402823E+38 "},
      {Limits::quiet_NaN(), " 0 "},           {-Limits::quiet_NaN(), " 0 "},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatReal(c.value), c.printed) << c.value;
}

}  // namespace
}  // namespace nimbrel
