#include "figures/figure_units.h"

#include <array>

namespace nimbrel {
namespace {

struct QuantityForms {
  UnitForm us;
  UnitForm metric;
};

// Indexed by Quantity. The barometer's inches of mercury become hectopascals
// by the same factor as the forecast's millibars.
// clang-format off
constexpr auto kForms = std::to_array<QuantityForms>({
    {{"", 0}, {"", 0}},
    {{"F", 1}, {"C", 1, -32 * kBillion, 5, 9}},
    {{"F", 1}, {"C", 1, 0, 5, 9}},
    {{"inches", 2}, {"mm", 1, 0, 254, 10}},
    {{"inHg", 2}, {"hPa", 1, 0, 33'863'865, 1'000'000}},
    {{"", 0}, {"", 0}},
});
// clang-format on

}  // namespace

const UnitForm& FormOf(Quantity quantity, Units units) {
  const QuantityForms& forms = kForms[static_cast<std::size_t>(quantity)];
  return units == Units::kMetric ? forms.metric : forms.us;
}

ExactDecimal ShownIn(ExactFigure figure, Quantity quantity, Units units,
                     std::optional<int> places) {
  const UnitForm& form = FormOf(quantity, units);
  return RoundedFigure(Converted(figure, form.shift, form.times, form.per),
                       places.value_or(form.decimals));
}

double Drawn(Billionths value, Quantity quantity, Units units) {
  const UnitForm& form = FormOf(quantity, units);
  return (static_cast<double>(value) + static_cast<double>(form.shift)) /
         static_cast<double>(kBillion) * static_cast<double>(form.times) /
         static_cast<double>(form.per);
}

}  // namespace nimbrel
