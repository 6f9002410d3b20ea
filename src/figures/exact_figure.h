// Figures computed exactly from the diary's readings. A reading is a whole
// number of billionths of its unit, sums are kept in 128 bits, and a figure
// is a fraction of billionths that is rounded only when it is written, half
// away from zero on its exact value: a mean of 29.745 shows as 29.75.
#pragma once

#include <cstdint>

#include "console/exact_decimal.h"

namespace nimbrel {

// A reading in billionths of its unit: 30.12 is 30'120'000'000.
using Billionths = std::int64_t;
inline constexpr Billionths kBillion = 1'000'000'000;

// Wide enough for the sum of any reading over every date there is.
using WideSum = WideUnits;

// A figure's exact value: `numerator` billionths over `denominator` (a
// mean's count, say), never zero.
struct ExactFigure {
  WideSum numerator = 0;
  WideSum denominator = 1;
};

inline ExactFigure Whole(std::int64_t value) {
  return {WideSum{value} * kBillion, 1};
}

// The figure in another unit: (value + `shift`) * `times` / `per`, exactly.
ExactFigure Converted(const ExactFigure& figure, Billionths shift, std::int64_t times,
                      std::int64_t per);

// The figure rounded to `places` decimals, halves away from zero.
ExactDecimal RoundedFigure(const ExactFigure& figure, int places);

}  // namespace nimbrel
