/*
 * Leaves the forecast state untouched and answers a forecast request with InvalidChoiceNotice.
 */
#include "console/shared_screens.h"
#include "forecast/forecast.h"

namespace nimbrel {

void LoadForecastData(ForecastState&) {}
void GetForecast(Services& services, ForecastState&) {
  InvalidChoiceNotice(services.console);
}

}  // namespace nimbrel
