// The units the figures are shown in: the diary's own (degrees F, inches,
// inches of mercury) or metric (degrees C, millimetres, hectopascals). A
// figure is converted exactly and rounded once, in the unit it is shown in;
// degree days keep their base of 65 F, which is 18.3 C.
#pragma once

#include <optional>
#include <string_view>

#include "console/unit_conversions.h"
#include "figures/exact_figure.h"
#include "figures/period_figures.h"

namespace nimbrel {

// The diary's own unit: nothing to convert.
inline constexpr UnitConversion kSameUnit{0, 1, 1};

struct UnitForm {
  std::string_view name;  // as the report's legend and the chart's scales say it
  int decimals;           // as JSON and CSV show it, and the diary keeps it in US units
  UnitConversion from_diary = kSameUnit;
};

const UnitForm& FormOf(Quantity quantity, Units units);

// `figure`, a `quantity` in the diary's unit, in `units`, rounded to
// `places` decimals or to the unit's own; or in the unit `form` is of, for
// a writer of many figures that finds each column's form once.
ExactDecimal ShownIn(const ExactFigure& figure, Quantity quantity, Units units,
                     std::optional<int> places = std::nullopt);
ExactDecimal ShownIn(const ExactFigure& figure, const UnitForm& form);

// `value`, in the diary's unit, in `units` as a double, for drawing.
double Drawn(Billionths value, Quantity quantity, Units units);

// A reading (a temperature, a precipitation or a pressure) given in `units`
// as the diary keeps it: in US units as given, else converted exactly and
// rounded half away from zero, temperatures to one decimal, precipitation
// and pressure to two, with no trailing zeros.
ExactDecimal InDiaryUnits(ExactDecimal reading, Quantity quantity, Units units);

}  // namespace nimbrel
