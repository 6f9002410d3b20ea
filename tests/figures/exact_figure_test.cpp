// A figure rounded to its places, halves away from zero on its exact
// value, whatever its denominator: a whole number of billionths rounds as
// the same value over two does.
#include "figures/exact_figure.h"

#include <gtest/gtest.h>

#include <string>

namespace nimbrel {
namespace {

TEST(RoundedFigure, WholeBillionthsRoundAsAnyFraction) {
  const struct {
    WideSum billionths;
    int places;
    std::string text;
  } cases[] = {
      {125'000'000, 2, "0.13"},
      {-125'000'000, 2, "-0.13"},
      {124'999'999, 2, "0.12"},
      {0, 2, "0.00"},
      {29'745'000'000, 2, "29.75"},
      {-500'000'000, 0, "-1"},
      {499'999'999, 0, "0"},
      {90 * WideSum{kBillion}, 0, "90"},
      // Past 64 bits once scaled.
      {WideSum{4'611'686'018'427'387'904} * 4 + 500'000'000, 0, "18446744074"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundedFigure({c.billionths, 1}, c.places).Text(), c.text) << c.text;
    EXPECT_EQ(RoundedFigure({2 * c.billionths, 2}, c.places).Text(), c.text) << c.text;
  }
}

}  // namespace
}  // namespace nimbrel
