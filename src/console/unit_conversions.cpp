#include "console/unit_conversions.h"

namespace nimbrel {

namespace {

// numerator / (denominator x 10^scale), rounded to `places` decimals.
ExactDecimal Quotient(WideUnits numerator, WideUnits denominator, int scale, int places) {
  const WideUnits units =
      QuotientRounded(numerator * PowerOfTen(places), denominator * PowerOfTen(scale));
  return ExactDecimal(static_cast<std::int64_t>(units), places).Trimmed();
}

}  // namespace

double MetricFromUs(double us, UnitConversion conversion) {
  return (us + static_cast<double>(conversion.shift)) * static_cast<double>(conversion.times) /
         static_cast<double>(conversion.per);
}

double UsFromMetric(double metric, UnitConversion conversion) {
  return metric * static_cast<double>(conversion.per) / static_cast<double>(conversion.times) -
         static_cast<double>(conversion.shift);
}

// (u / 10^s + shift) x times / per = (u + shift x 10^s) x times / (per x 10^s)
ExactDecimal MetricFromUs(ExactDecimal us, UnitConversion conversion, int places) {
  const WideUnits shift = WideUnits{conversion.shift} * PowerOfTen(us.scale());
  return Quotient((WideUnits{us.units()} + shift) * conversion.times, conversion.per, us.scale(),
                  places);
}

// (u / 10^s) x per / times - shift = (u x per - shift x times x 10^s) / (times x 10^s)
ExactDecimal UsFromMetric(ExactDecimal metric, UnitConversion conversion, int places) {
  const WideUnits shift =
      WideUnits{conversion.shift} * conversion.times * PowerOfTen(metric.scale());
  return Quotient(WideUnits{metric.units()} * conversion.per - shift, conversion.times,
                  metric.scale(), places);
}

}  // namespace nimbrel
