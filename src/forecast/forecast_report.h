// The forecast as one report screen, and as a printed copy when one was asked
// for: the pressure line, the header with the town and the date, the
// separator and the forecast lines. Ends with the way back to the menu.
#pragma once

#include "common/services.h"
#include "forecast/forecast_readings.h"
#include "forecast/forecast_state.h"

namespace nimbrel {

void ForecastReport(Services& services, const ForecastState& state,
                    const ForecastReadings& readings);

}  // namespace nimbrel
