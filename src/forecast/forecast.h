// The forecast: from the barometer, its tendency, the temperature, the wind
// and the sky to a 24-hour forecast on the screen and, when asked, on paper.
#pragma once

#include "common/services.h"
#include "forecast/forecast_state.h"

namespace nimbrel {

// Sets the fallback line and fills the phrase table; done once at start.
void LoadForecastData(ForecastState& state);
// Key G: the dialogue, the report and the way back to the menu.
void GetForecast(Services& services, ForecastState& state);

}  // namespace nimbrel
