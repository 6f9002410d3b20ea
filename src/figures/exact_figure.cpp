#include "figures/exact_figure.h"

namespace nimbrel {

ExactFigure Converted(ExactFigure figure, Billionths shift, std::int64_t times, std::int64_t per) {
  if (shift == 0 && times == per) return figure;
  return {(figure.numerator + WideSum{shift} * figure.denominator) * times,
          figure.denominator * per};
}

ExactDecimal RoundedFigure(ExactFigure figure, int places) {
  WideSum numerator = figure.numerator;
  WideSum denominator = figure.denominator * kBillion;
  for (int i = 0; i < places; ++i) numerator *= 10;
  const bool negative = (numerator < 0) != (denominator < 0);
  if (numerator < 0) numerator = -numerator;
  if (denominator < 0) denominator = -denominator;
  // Most figures fit 64 bits, whose division is many times quicker.
  constexpr WideSum kNarrow = WideSum{1} << 61;
  const WideSum magnitude = numerator < kNarrow && denominator < kNarrow
                                ? WideSum{static_cast<std::int64_t>(2 * numerator + denominator) /
                                          static_cast<std::int64_t>(2 * denominator)}
                                : (2 * numerator + denominator) / (2 * denominator);
  return ExactDecimal(static_cast<std::int64_t>(negative ? -magnitude : magnitude), places);
}

}  // namespace nimbrel
