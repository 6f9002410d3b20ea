// The reference screens: fixed texts, paged with key waits.
#pragma once

#include "common/services.h"

namespace nimbrel {

void HumidityMap(Services& services);
void RecordTemperatures(Services& services);
void WeatherFacts(Services& services);
void EquipmentGuide(Services& services);
void Documentation(Services& services);

}  // namespace nimbrel
