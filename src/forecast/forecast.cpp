/*
 * Fills the state's fixed texts, and runs a forecast as questions followed by a report.
 */
#include "forecast/forecast.h"

#include <algorithm>

#include "forecast/forecast_dialogue.h"
#include "forecast/forecast_report.h"

namespace nimbrel {

namespace {
constexpr std::string_view kFallbackForecastLine = "    Little change in forecast.";
}  // namespace

void LoadForecastData(ForecastState& state) {
  state.fallback_forecast_line = kFallbackForecastLine;
  // std::copy checks no bounds, so entries must have room for every element of kBuiltInPhrases.
  std::copy(kBuiltInPhrases.begin(), kBuiltInPhrases.end(), state.phrases.entries.begin());
}

void GetForecast(Services& services, ForecastState& state) {
  // Runs before the report because it also sets state.city_name, through CityConfig.
  const ForecastReadings readings = ForecastDialogue(services, state);
  ForecastReport(services, state, readings);
}

}  // namespace nimbrel
