// The two temperature conversions, Celsius to Fahrenheit and back, each the
// whole-degree floor of the exact value.
#include <cstdint>
#include <string_view>

#include "calculators/calculations.h"
#include "calculators/calculator_screen.h"
#include "calculators/calculator_table.h"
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
  // Integer division in C++ cuts toward zero, which is one too high for a negative inexact
  // quotient. For -7 / 5 it gives -1 with remainder -2, so the result is lowered to -2; -10 / 5
  // leaves no remainder and stays -2.
  const int quotient = numerator / denominator;
  return numerator % denominator < 0 ? quotient - 1 : quotient;
}

// The 32 is brought into the fraction as 160 fifths, so there is a single floor at the end. For
// -18 C the numerator is -162 + 160 = -2, giving -1 for the exact -0.4. A 16-bit input cannot
// overflow the int arithmetic.
int FloorFahrenheit(int celsius) {
  return FloorDivide(9 * celsius + 5 * 32, 5);
}

// Multiplies before dividing, so no fraction is lost early: 68 F gives 180 / 9 = 20, and 0 F gives
// -160 / 9, floored to -18. Since both directions floor, a round trip can lose a degree: 21 C
// becomes 69 F, which becomes 20 C.
int FloorCelsius(int fahrenheit) {
  return FloorDivide((fahrenheit - 32) * 5, 9);
}

// One direction of the conversion: what it asks, how its result line reads
// and where a result too large for a whole number is reported.
struct ConversionWords {
  std::string_view prompt;
  std::string_view given_unit_and_verb;  // after the typed value's degree sign
  std::string_view result_unit;          // after the result's degree sign
  // Returns int, wider than the 16-bit result, so that a value out of range reaches StoreWhole
  // intact instead of wrapping.
  int (*convert)(int);
  Location result_store;
};

constexpr ConversionWords kCelsiusToFahrenheit = {
    "                       Enter degrees Celsius: ", "C equals", "F", FloorFahrenheit,
    location::kFahrenheitResult};
constexpr ConversionWords kFahrenheitToCelsius = {
    "                       Enter degrees F: ", "F EQUALS", "C", FloorCelsius,
    location::kCelsiusResult};

// The reference is to a constant that lives as long as the program, so callers may keep it.
const ConversionWords& WordsOf(Conversion conversion) {
  return conversion == Conversion::kCelsiusToFahrenheit ? kCelsiusToFahrenheit
                                                        : kFahrenheitToCelsius;
}

// Both menu screens run through here and differ just in the conversion passed, which selects the
// prompt, the formula and the wording together.
void Convert(Services& services, Conversion conversion) {
  Console& console = services.console;
  console.ClearScreen();
  TitleFrame(console);
  PrintBlankRows(console, 3);
  const auto given = console.PromptInput<std::int16_t>(WordsOf(conversion).prompt);
  // Uses the same function as the command line, so the screen and the command give the same
  // degree.
  const std::int16_t result = ConvertedTemperature(services.faults, conversion, given);

  PrintBlankRows(console, 1);
  console.SetColor(color::kRed);
  PrintItems(console, ConversionLine(conversion, given, result));
  ReturnToMenuPrompt(console);
}

}  // namespace

// Going to Fahrenheit can exceed 16 bits: 18186 C gives 32766, but 18187 C gives 32768, one past
// the largest. Going to Celsius shrinks the number, so a 16-bit input always fits. The location
// passed along tells which conversion was at fault.
std::int16_t ConvertedTemperature(FaultSink& faults, Conversion conversion, std::int16_t given) {
  const ConversionWords& words = WordsOf(conversion);
  return StoreWhole(faults, words.convert(given), words.result_store);
}

// The items run value, degree sign, words, for the given and then for the result: 20, the sign, "C
// equals", 68, the sign, "F".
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

namespace {

constexpr CalculatorInput kCelsiusInputs[] = {{"", "celsius"}};
constexpr CalculatorInput kFahrenheitInputs[] = {{"", "fahrenheit"}};

CalculatorAnswer ConversionAnswer(FaultSink& faults, Conversion conversion,
                                  CalculatorReadings readings, std::string_view result_name) {
  // Narrowed to the 16 bits the screen's prompt reads, so the reading must already be a whole
  // number in that range.
  const auto given = static_cast<std::int16_t>(readings[0]);
  const std::int16_t result = ConvertedTemperature(faults, conversion, given);
  // The result is widened to 64 bits for the named value; the text line takes the 16-bit one
  // directly.
  return {std::nullopt,
          {ConversionLine(conversion, given, result)},
          {{result_name, std::int64_t{result}}},
          std::nullopt};
}

}  // namespace

// The units argument is ignored in the answer function, because the choice of conversion already
// fixes the unit on both sides.
const Calculator kCelsiusToFahrenheitCalculator = {
    "c-to-f",
    'C',
    false,
    [](Services& services, const CalculatorState&) { CelsiusToFahrenheit(services); },
    kCelsiusInputs,
    false,
    "Usage: nimbrel calc c-to-f DEGREES [--format text|json]\n",
    "Degrees Celsius in Fahrenheit, as the screen gives them: the whole degree\n"
    "at or below the exact value. Give a negative number as it is: c-to-f -40.\n",
    "c-to-f C     Celsius to Fahrenheit",
    "c-to-f -40",
    [](FaultSink& faults, const CalculatorState&, CalculatorReadings readings, Units) {
      // The last argument names the result, not the input: "c-to-f -40" reports fahrenheit as -40.
      return ConversionAnswer(faults, Conversion::kCelsiusToFahrenheit, readings, "fahrenheit");
    },
};

const Calculator kFahrenheitToCelsiusCalculator = {
    "f-to-c",
    'F',
    false,
    [](Services& services, const CalculatorState&) { FahrenheitToCelsius(services); },
    kFahrenheitInputs,
    false,
    "Usage: nimbrel calc f-to-c DEGREES [--format text|json]\n",
    "Degrees Fahrenheit in Celsius, as the screen gives them: the whole degree\n"
    "at or below the exact value.\n",
    "f-to-c F     Fahrenheit to Celsius",
    "f-to-c 68 --format json",
    [](FaultSink& faults, const CalculatorState&, CalculatorReadings readings, Units) {
      // The mirror of c-to-f: 68 is reported as celsius 20.
      return ConversionAnswer(faults, Conversion::kFahrenheitToCelsius, readings, "celsius");
    },
};

}  // namespace nimbrel
