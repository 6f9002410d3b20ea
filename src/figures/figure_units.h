// The units the figures are shown in: the diary's own (degrees F, inches,
// inches of mercury) or metric (degrees C, millimetres, hectopascals). A
// figure is converted exactly and rounded once, in the unit it is shown in;
// degree days keep their base of 65 F, which is 18.3 C.
#pragma once

#include <optional>
#include <string_view>

#include "figures/exact_figure.h"
#include "figures/period_figures.h"

namespace nimbrel {

enum class Units { kUs, kMetric };

struct UnitForm {
  std::string_view name;  // as the report's legend and the chart's scales say it
  int decimals;           // as JSON and CSV show it
  // From the diary's unit: (value + shift) * times / per.
  Billionths shift = 0;
  std::int64_t times = 1;
  std::int64_t per = 1;
};

const UnitForm& FormOf(Quantity quantity, Units units);

// `figure`, a `quantity` in the diary's unit, in `units`, rounded to
// `places` decimals or to the unit's own.
ExactDecimal ShownIn(ExactFigure figure, Quantity quantity, Units units,
                     std::optional<int> places = std::nullopt);

// `value`, in the diary's unit, in `units` as a double, for drawing.
double Drawn(Billionths value, Quantity quantity, Units units);

}  // namespace nimbrel
