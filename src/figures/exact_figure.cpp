#include "figures/exact_figure.h"

namespace nimbrel {

ExactFigure Converted(ExactFigure figure, Billionths shift, std::int64_t times, std::int64_t per) {
  if (shift == 0 && times == per) return figure;
  return {(figure.numerator + WideSum{shift} * figure.denominator) * times,
          figure.denominator * per};
}

ExactDecimal RoundedFigure(ExactFigure figure, int places) {
  return ExactDecimal(static_cast<std::int64_t>(QuotientRounded(
                          figure.numerator * PowerOfTen(places), figure.denominator * kBillion)),
                      places);
}

}  // namespace nimbrel
