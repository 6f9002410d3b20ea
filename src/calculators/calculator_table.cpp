/*
 * Gathers the calculators' rows into one list and turns results worked out in US units into the
 * units asked for. WholeAnswer and RealAnswer hand a US result back unchanged; a metric one is
 * converted first and rounded after.
 */
#include "calculators/calculator_table.h"

#include <cmath>

#include "console/whole_number.h"

namespace nimbrel {
namespace {

constexpr const Calculator* kCalculators[] = {
    &kWindChillCalculator,           &kCelsiusToFahrenheitCalculator,
    &kFahrenheitToCelsiusCalculator, &kHumidityCalculator,
    &kCloudBaseCalculator,           &kSnowLevelCalculator,
    &kHeatIndexCalculator,           &kDewPointCalculator,
};

}  // namespace

std::span<const Calculator* const> Calculators() {
  return kCalculators;
}

std::int16_t WholeAnswer(std::int16_t result, Units units, UnitConversion conversion) {
  if (units == Units::kUs) return result;
  return static_cast<std::int16_t>(MetricFromUs(ExactDecimal(result, 0), conversion, 0).units());
}

std::int16_t WholeAnswerOf(FaultSink& faults, double result, Units units, UnitConversion conversion,
                           Location location) {
  const double shown = units == Units::kMetric ? MetricFromUs(result, conversion) : result;
  // Rounding comes after the conversion and before the store, so StoreWhole is given the very
  // number to be shown.
  return StoreWhole(faults, std::round(shown), location);
}

float RealAnswer(float result, Units units, UnitConversion conversion) {
  if (units == Units::kUs) return result;
  return static_cast<float>(std::round(MetricFromUs(result, conversion)));
}

}  // namespace nimbrel
