/*
 * Answers each calculator screen with the invalid choice notice and leaves the humidity table
 * untouched. These definitions have the same signatures as those in the calculators' own files, so
 * one program can link only one set.
 */
#include "calculators/calculators.h"
#include "console/shared_screens.h"

namespace nimbrel {

void LoadHumidityTable(CalculatorState&) {}
void WindChill(Services& services) {
  InvalidChoiceNotice(services.console);
}
void CelsiusToFahrenheit(Services& services) {
  InvalidChoiceNotice(services.console);
}
void FahrenheitToCelsius(Services& services) {
  InvalidChoiceNotice(services.console);
}
void RelativeHumidity(Services& services, const CalculatorState&) {
  InvalidChoiceNotice(services.console);
}
void CloudBase(Services& services) {
  InvalidChoiceNotice(services.console);
}
void SnowLevel(Services& services) {
  InvalidChoiceNotice(services.console);
}

}  // namespace nimbrel
