// The forecasting engine: the rule table of the four pressure bands and the
// walk through it that turns the readings into forecast lines.
#pragma once

#include <string>
#include <vector>

#include "forecast/forecast_readings.h"
#include "forecast/forecast_state.h"

namespace nimbrel {

// One forecast line as the items it is written in, one after the other with
// nothing between them.
using ForecastLine = std::vector<std::string>;

struct ForecastLines {
  std::vector<ForecastLine> screen;
  // The printed copy's lines; empty unless a printed copy was asked for.
  std::vector<std::string> paper;
  // The numbers of the rules whose lines these are, in the order tried;
  // none for the fallback line.
  std::vector<int> rules;
};

// Tries the rules of the band `millibars` falls in, in table order. Without a
// printed copy the screen gets every rule that holds; with one, screen and
// paper get only the first. When no rule holds, both get the fallback line.
ForecastLines RunForecastRules(const ForecastReadings& readings, int millibars,
                               const ForecastState& state);

}  // namespace nimbrel
