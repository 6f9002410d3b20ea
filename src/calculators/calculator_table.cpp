#include "calculators/calculator_table.h"

#include <cmath>

namespace nimbrel {
namespace {

constexpr const Calculator* kCalculators[] = {
    &kWindChillCalculator, &kCelsiusToFahrenheitCalculator, &kFahrenheitToCelsiusCalculator,
    &kHumidityCalculator,  &kCloudBaseCalculator,           &kSnowLevelCalculator,
};

}  // namespace

std::span<const Calculator* const> Calculators() {
  return kCalculators;
}

std::int16_t WholeAnswer(std::int16_t result, Units units, UnitConversion conversion) {
  if (units == Units::kUs) return result;
  return static_cast<std::int16_t>(MetricFromUs(ExactDecimal(result, 0), conversion, 0).units());
}

float RealAnswer(float result, Units units, UnitConversion conversion) {
  if (units == Units::kUs) return result;
  return static_cast<float>(std::round(MetricFromUs(result, conversion)));
}

}  // namespace nimbrel
