// A drawing's numbers to a tenth, held against printf's "%.1f": the ties
// that are exact in binary go to the even tenth, those that only look like
// ties go the way their exact value lies.
#include "commands/tenths_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace nimbrel {
namespace {

std::string Printed(double value) {
  char text[400];
  std::snprintf(text, sizeof text, "%.1f", value + 0.0);
  return text;
}

std::string Appended(double value) {
  std::string text = "x=";
  AppendTenths(value, text);
  return text.substr(2);
}

TEST(TenthsText, WritesWhatPrintfWrites) {
  const double cases[] = {
      0,     -0.0,  0.04, -0.04, 0.05, -0.05,  0.25,          0.35,      0.45, 2.25,
      -2.25, 0.95,  9.95, 99.95, 1.5,  1e-300, 4.9e-324,      123456.75, 1e13, 99999999999999.95,
      1e14,  -1e14, 1e15, 1e300, 70,   890,    460.0 - 1e-12, 1e-1};
  for (const double value : cases) EXPECT_EQ(Appended(value), Printed(value)) << value;
}

TEST(TenthsText, WritesWhatPrintfWritesOverEveryRange) {
  std::mt19937_64 bits(1993);
  std::uniform_real_distribution<double> exponent(-8, 16);
  std::uniform_int_distribution<int> tenths(-100000, 100000);
  for (int i = 0; i < 100000; ++i) {
    const double anywhere = std::pow(10.0, exponent(bits)) * (i % 2 ? -1 : 1);
    // Near a half tenth, where the rounding of ten times the value decides.
    const double near_tie = (tenths(bits) + 0.5) / 10;
    const double exact_tie = (2.0 * tenths(bits) + 1) / 4;
    for (const double value : {anywhere, near_tie, exact_tie}) {
      ASSERT_EQ(Appended(value), Printed(value)) << value;
    }
  }
}

}  // namespace
}  // namespace nimbrel
