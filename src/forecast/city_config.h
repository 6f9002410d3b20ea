// The user's town for the forecast header, remembered in the city file.
#pragma once

#include "common/services.h"
#include "forecast/forecast_state.h"

namespace nimbrel {

// Reads the city file into `state.city_name`. Only when its last entry is not
// complete does it ask for the town (on row 9) and append a complete entry.
// A missing file is error 53: the forecast does not start.
void CityConfig(Services& services, ForecastState& state);

}  // namespace nimbrel
