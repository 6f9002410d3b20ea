#include "figures/exact_figure.h"

namespace nimbrel {

ExactFigure Converted(const ExactFigure& figure, Billionths shift, std::int64_t times,
                      std::int64_t per) {
  return {(figure.numerator + WideSum{shift} * figure.denominator) * times,
          figure.denominator * per};
}

namespace {

// `billionths` in whole units, halves away from zero: a division by a
// constant, which compiles to a multiplication.
std::int64_t RoundedWhole(WideSum billionths) {
  const bool negative = billionths < 0;
  const WideSum magnitude = negative ? -billionths : billionths;
  constexpr WideSum kNarrow = WideSum{1} << 62;
  const WideSum whole =
      magnitude < kNarrow
          ? WideSum{(static_cast<std::uint64_t>(magnitude) + kBillion / 2) / kBillion}
          : (magnitude + kBillion / 2) / kBillion;
  return static_cast<std::int64_t>(negative ? -whole : whole);
}

}  // namespace

// A figure of one part (a count, an extreme, a total) is the most common.
ExactDecimal RoundedFigure(const ExactFigure& figure, int places) {
  const WideSum scaled = figure.numerator * PowerOfTen(places);
  if (figure.denominator == 1) return ExactDecimal(RoundedWhole(scaled), places);
  return ExactDecimal(
      static_cast<std::int64_t>(QuotientRounded(scaled, figure.denominator * kBillion)), places);
}

}  // namespace nimbrel
