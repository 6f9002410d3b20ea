// The two temperature conversions, Celsius to Fahrenheit and back, each the
// whole-degree floor of the exact value.
#include <cstdint>
#include <string_view>

#include "calculators/calculations.h"
#include "calculators/calculator_screen.h"
#include "calculators/calculators.h"
#include "calculators/locations.h"
#include "common/shared_screens.h"
#include "console/colors.h"
#include "console/number_format.h"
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
struct ConversionWords {
  std::string_view prompt;
  std::string_view given_unit_and_verb;  // after the typed value's degree sign
  std::string_view result_unit;          // after the result's degree sign
  int (*convert)(int);
  Location result_store;
};

constexpr ConversionWords kCelsiusToFahrenheit = {
    "                       Enter degrees Celsius: ", "C equals", "F", FloorFahrenheit,
    location::kFahrenheitResult};
constexpr ConversionWords kFahrenheitToCelsius = {
    "                       Enter degrees F: ", "F EQUALS", "C", FloorCelsius,
    location::kCelsiusResult};

const ConversionWords& WordsOf(Conversion conversion) {
  return conversion == Conversion::kCelsiusToFahrenheit ? kCelsiusToFahrenheit
                                                        : kFahrenheitToCelsius;
}

void Convert(Services& services, Conversion conversion) {
  Console& console = services.console;
  console.ClearScreen();
  TitleFrame(console);
  PrintBlankRows(console, 3);
  const auto given = console.PromptInput<std::int16_t>(WordsOf(conversion).prompt);
  const std::int16_t result = ConvertedTemperature(services.faults, conversion, given);

  PrintBlankRows(console, 1);
  console.SetColor(color::kRed);
  PrintItems(console, ConversionLine(conversion, given, result));
  ReturnToMenuPrompt(console);
}

}  // namespace

std::int16_t ConvertedTemperature(FaultSink& faults, Conversion conversion, std::int16_t given) {
  const ConversionWords& words = WordsOf(conversion);
  return StoreWhole(faults, words.convert(given), words.result_store);
}

ResultLine ConversionLine(Conversion conversion, std::int16_t given, std::int16_t result) {
  const ConversionWords& words = WordsOf(conversion);
  return {"                      ",      FormatWhole(given),
          std::string(kDegreeSign),      std::string(words.given_unit_and_verb),
          FormatWhole(result),           std::string(kDegreeSign),
          std::string(words.result_unit)};
}

void CelsiusToFahrenheit(Services& services) {
  Convert(services, Conversion::kCelsiusToFahrenheit);
}

void FahrenheitToCelsius(Services& services) {
  Convert(services, Conversion::kFahrenheitToCelsius);
}

}  // namespace nimbrel
