/*
 * Gives the five reference screens a body that only shows the invalid-choice notice on the console
 * and returns. A program can link just one definition of each of these functions.
 */
#include "console/shared_screens.h"
#include "reference/reference.h"

namespace nimbrel {

void HumidityMap(Services& services) {
  InvalidChoiceNotice(services.console);
}
void RecordTemperatures(Services& services) {
  InvalidChoiceNotice(services.console);
}
void WeatherFacts(Services& services) {
  InvalidChoiceNotice(services.console);
}
void EquipmentGuide(Services& services) {
  InvalidChoiceNotice(services.console);
}
void Documentation(Services& services) {
  InvalidChoiceNotice(services.console);
}

}  // namespace nimbrel
