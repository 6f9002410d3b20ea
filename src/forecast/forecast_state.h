// What the forecast keeps for the whole run.
#pragma once

#include <string>

#include "forecast/phrase_table.h"

namespace nimbrel {

struct ForecastState {
  PhraseTable phrases;
  // Shown when no rule of the pressure band holds.
  std::string fallback_forecast_line;
  // The town named in the report header, as last read from the city file.
  std::string city_name;
};

}  // namespace nimbrel
