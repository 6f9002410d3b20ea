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

// Means over a count, halves among them, on both sides of the widths where
// the arithmetic turns from 64 bits to 128: the numerator scaled past 2^62,
// a denominator of 2^31 or more, a numerator past 64 bits.
TEST(RoundedFigure, MeansRoundHalvesAwayFromZeroAtEveryWidth) {
  constexpr WideSum kScaledWidth = WideSum{1} << 62;
  constexpr WideSum kDenominatorWidth = WideSum{1} << 31;
  const struct {
    ExactFigure figure;
    int places;
    std::string text;
  } cases[] = {
      {{100 * WideSum{kBillion}, 3}, 1, "33.3"},
      {{-100 * WideSum{kBillion}, 3}, 1, "-33.3"},
      {{200 * WideSum{kBillion}, 3}, 1, "66.7"},
      {{-200 * WideSum{kBillion}, 3}, 1, "-66.7"},
      {{4 * WideSum{29'745'000'000}, 4}, 2, "29.75"},
      {{-4 * WideSum{29'745'000'000}, 4}, 2, "-29.75"},
      {{44'103 * WideSum{kBillion}, 366}, 1, "120.5"},
      {{kScaledWidth / 100 - 1, 1}, 2, "46116860.18"},
      {{kScaledWidth / 100, 1}, 2, "46116860.18"},
      {{-kScaledWidth / 100, 1}, 2, "-46116860.18"},
      {{kScaledWidth / 10 - 1, 7}, 1, "65881228.8"},
      {{3 * ((WideSum{1} << 64) + 500'000'000), 3}, 0, "18446744074"},
      {{500'000'000 * (WideSum{1} << 32), WideSum{1} << 32}, 0, "1"},
      {{3 * (kDenominatorWidth / 2) * kBillion, kDenominatorWidth}, 0, "2"},
      {{-3 * (kDenominatorWidth / 2) * kBillion, kDenominatorWidth}, 0, "-2"},
      {{-(WideSum{1} << 63), 1}, 0, "-9223372037"},
      {{-(WideSum{1} << 63), 2}, 0, "-4611686018"},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundedFigure(c.figure, c.places).Text(), c.text) << c.text;
}

}  // namespace
}  // namespace nimbrel
