// The two temperature conversions, Celsius to Fahrenheit and back, each the
// whole-degree floor of the exact value.
#include <cstdint>
#include <string_view>

#include "calculators/calculator_screen.h"
#include "calculators/calculators.h"
#include "calculators/locations.h"
#include "common/shared_screens.h"
#include "console/colors.h"
#include "console/whole_number.h"

namespace nimbrel {

namespace {

// The largest whole number not above numerator / denominator (denominator > 0).
int FloorDivide(int numerator, int denominator) {
  const int quotient = numerator / denominator;
  return numerator % denominator < 0 ? quotient - 1 : quotient;
}

int FloorFahrenheit(int celsius) {
  return FloorDivide(9 * celsius + 5 * 32, 5);
}

int FloorCelsius(int fahrenheit) {
  return FloorDivide((fahrenheit - 32) * 5, 9);
}

// One direction of the conversion: what it asks, how its result line reads
// and where a result too large for a whole number is reported.
struct Conversion {
  std::string_view prompt;
  std::string_view given_unit_and_verb;  // after the typed value's degree sign
  std::string_view result_unit;          // after the result's degree sign
  int (*convert)(int);
  int result_store;
};

constexpr Conversion kCelsiusToFahrenheit = {
    "                       Enter degrees Celsius: ", "C equals", "F", FloorFahrenheit,
    location::kFahrenheitResult};
constexpr Conversion kFahrenheitToCelsius = {"                       Enter degrees F: ", "F EQUALS",
                                             "C", FloorCelsius, location::kCelsiusResult};

void Convert(Services& services, const Conversion& conversion) {
  Console& console = services.console;
  console.ClearScreen();
  TitleFrame(console);
  PrintBlankRows(console, 3);
  const auto given = console.PromptInput<std::int16_t>(conversion.prompt);
  const std::int16_t result =
      StoreWhole(services.faults, conversion.convert(given), conversion.result_store);

  PrintBlankRows(console, 1);
  console.SetColor(color::kRed);
  console.PrintText("                      ", Ending::kStay);
  console.PrintNumber(given, Ending::kStay);
  console.PrintText(kDegreeSign, Ending::kStay);
  console.PrintText(conversion.given_unit_and_verb, Ending::kStay);
  console.PrintNumber(result, Ending::kStay);
  console.PrintText(kDegreeSign, Ending::kStay);
  console.PrintText(conversion.result_unit, Ending::kNewLine);
  ReturnToMenuPrompt(console);
}

}  // namespace

void CelsiusToFahrenheit(Services& services) {
  Convert(services, kCelsiusToFahrenheit);
}

void FahrenheitToCelsius(Services& services) {
  Convert(services, kFahrenheitToCelsius);
}

}  // namespace nimbrel
