// The day counts' limits as headed: each of a figure the summary has, and
// its metric limit the one counted, converted, to the places it shows.
#include "figures/count_limits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "figures/period_figures.h"

namespace nimbrel {
namespace {

double Places(std::string_view text) {
  const auto point = text.find('.');
  return point == std::string_view::npos ? 0 : static_cast<double>(text.size() - point - 1);
}

TEST(CountLimits, MetricLimitsAreTheCountedOnesConverted) {
  for (const CountLimit& limit : kCountLimits) {
    SCOPED_TRACE(std::string(limit.key));
    bool known = false;
    for (const FigureColumn& column : FigureColumns()) known = known || column.key == limit.key;
    EXPECT_TRUE(known);
    const UnitConversion conversion = std::string_view(limit.key).starts_with("days_precip")
                                          ? kInchesToMillimetres
                                          : kFahrenheitToCelsius;
    const double counted = MetricFromUs(std::stod(std::string(limit.us)), conversion);
    const double headed = std::stod(std::string(limit.metric));
    EXPECT_LE(std::abs(counted - headed), 0.5 * std::pow(10, -Places(limit.metric)) + 1e-9)
        << counted << " headed " << limit.metric;
  }
  EXPECT_EQ(LimitHeading(*CountLimitOf("days_high_ge_90"), Units::kMetric),
            "\xF2"
            "32.2");
  EXPECT_EQ(LimitHeading(*CountLimitOf("days_low_le_0"), Units::kUs),
            "\xF3"
            "0");
  EXPECT_EQ(CountLimitOf("high_mean"), nullptr);
}

}  // namespace
}  // namespace nimbrel
