/*
 * Looks up how a quantity is named, scaled and rounded in US or metric units, then applies it.
 * Both ShownIn forms go through Rounded and keep exact arithmetic until one final rounding, while
 * Drawn gives an unrounded double and InDiaryUnits runs the conversion backwards for readings
 * typed in.
 */
#include "figures/figure_units.h"

namespace nimbrel {
namespace {

// Temperatures and degree days share the names F and C but not the conversion: 50 F is 10 C, yet
// 50 degree days in F are 27.8 in C.
struct QuantityForms {
  UnitForm us;
  UnitForm metric;
};

// Indexed by Quantity.
// clang-format off
constexpr QuantityForms kForms[] = {
    {{"", 0}, {"", 0}},
    {{"F", 1}, {"C", 1, kFahrenheitToCelsius}},
    {{"F", 1}, {"C", 1, kFahrenheitDegreesToCelsiusDegrees}},
    {{"inches", 2}, {"mm", 1, kInchesToMillimetres}},
    {{"inHg", 2}, {"hPa", 1, kInchesOfMercuryToHectopascals}},
    {{"", 0}, {"", 0}},
    {{"", 0}, {"", 0}},
};
// clang-format on
static_assert(std::size(kForms) == static_cast<std::size_t>(Quantity::kFlag) + 1);

const QuantityForms& FormsOf(Quantity quantity) {
  return kForms[static_cast<std::size_t>(quantity)];
}

ExactDecimal Rounded(const ExactFigure& figure, const UnitConversion& conversion, int places) {
  // With no shift and a ratio of one the value cannot change, so it is only rounded.
  if (conversion.shift == 0 && conversion.times == conversion.per) {
    return RoundedFigure(figure, places);
  }
  // The shift is in whole units while figures count billionths, hence the scaling.
  return RoundedFigure(
      Converted(figure, conversion.shift * kBillion, conversion.times, conversion.per), places);
}

}  // namespace

const UnitForm& FormOf(Quantity quantity, Units units) {
  const QuantityForms& forms = FormsOf(quantity);
  return units == Units::kMetric ? forms.metric : forms.us;
}

ExactDecimal ShownIn(const ExactFigure& figure, Quantity quantity, Units units,
                     std::optional<int> places) {
  const UnitForm& form = FormOf(quantity, units);
  // A given 0 still counts as given; only an absent `places` falls back to the form's decimals.
  return Rounded(figure, form.from_diary, places.value_or(form.decimals));
}

ExactDecimal ShownIn(const ExactFigure& figure, const UnitForm& form) {
  return Rounded(figure, form.from_diary, form.decimals);
}

double Drawn(Billionths value, Quantity quantity, Units units) {
  return MetricFromUs(static_cast<double>(value) / static_cast<double>(kBillion),
                      FormOf(quantity, units).from_diary);
}

ExactDecimal InDiaryUnits(ExactDecimal reading, Quantity quantity, Units units) {
  const QuantityForms& forms = FormsOf(quantity);
  if (units == Units::kUs || forms.metric.from_diary.times == forms.metric.from_diary.per) {
    return reading;
  }
  return UsFromMetric(reading, forms.metric.from_diary, forms.us.decimals);
}

}  // namespace nimbrel
