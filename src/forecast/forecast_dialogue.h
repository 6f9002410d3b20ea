// The questions of the forecast: the town when it is not yet known, then the
// barometer, its tendency, the temperature, the wind, the sky and whether to
// print. Out-of-range answers are refused and asked again.
#pragma once

#include "common/services.h"
#include "forecast/forecast_readings.h"
#include "forecast/forecast_state.h"

namespace nimbrel {

ForecastReadings ForecastDialogue(Services& services, ForecastState& state);

}  // namespace nimbrel
