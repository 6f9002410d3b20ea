// The five weather calculators.
#pragma once

#include "calculators/calculator_state.h"
#include "common/services.h"

namespace nimbrel {

// Fills the humidity coefficients; done once at start, after the phrases.
void LoadHumidityTable(CalculatorState& state);

void WindChill(Services& services);
void CelsiusToFahrenheit(Services& services);
void FahrenheitToCelsius(Services& services);
void RelativeHumidity(Services& services, const CalculatorState& state);
void CloudBase(Services& services);
void SnowLevel(Services& services);

}  // namespace nimbrel
