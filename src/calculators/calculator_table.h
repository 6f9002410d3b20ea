// The calculators, each described once: its name for `nimbrel calc`, its key
// on the main menu and its screen (a calculator of the command line alone
// has neither), the readings it takes with their units, its words for the
// command's help, and its answer. The main menu's dispatch, `nimbrel calc`,
// its help and its JSON all come from this table; a calculator is added by
// its own file and a row here.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calculators/calculations.h"
#include "calculators/calculator_state.h"
#include "common/services.h"
#include "console/fault_sink.h"
#include "console/location.h"
#include "console/unit_conversions.h"

namespace nimbrel {

// A reading a calculator takes on the command line.
struct CalculatorInput {
  std::string_view option;  // "--temp"; empty: the number after the calculator's name
  std::string_view key;     // its name among the JSON answer's readings; empty: not written
  bool whole = true;        // a whole number, as the screen reads it
  UnitConversion to_metric{0, 1, 1};  // from the screen's unit, for --units metric
  bool flag = false;                  // a flag that takes no value: 1 when given
};

// The dry and the wet bulb, as the humidity and the cloud base take them.
inline constexpr CalculatorInput kBulbInputs[] = {
    {"--dry", "dry", true, kFahrenheitToCelsius},
    {"--wet", "wet", true, kFahrenheitToCelsius},
};

// A number of a calculator's JSON answer, or a word (the formula's name).
using AnswerNumber = std::variant<std::int64_t, float, bool, std::string_view>;

struct AnswerMember {
  std::string_view name;
  AnswerNumber value;
};

// What a calculator makes of the readings it takes: its screen's result
// lines, in the units asked for, the members of its JSON answer after the
// readings, and the warning its screen shows below them; or the screen's
// refusal of a reading, in its words.
struct CalculatorAnswer {
  std::optional<std::string_view> refusal;
  std::vector<ResultLine> lines;
  std::vector<AnswerMember> results;
  std::optional<std::string_view> warning;
};

// The answer that refuses a reading in the screen's `words`.
inline CalculatorAnswer Refused(std::string_view words) {
  CalculatorAnswer answer;
  answer.refusal = words;
  return answer;
}

// The readings in the calculator's order, each in the screen's unit and
// held as the screen holds it.
using CalculatorReadings = std::span<const double>;

using CalculatorAnswerOf = CalculatorAnswer (*)(FaultSink& faults, const CalculatorState& state,
                                                CalculatorReadings readings, Units units);

// Another way to ask a calculator by its name, with readings and an answer
// of its own: chosen where `option` is given, or given as `word` for a
// choice (--formula nws). The calculator's own way is taken otherwise.
struct CalculatorForm {
  std::string_view option;
  std::string_view word;  // empty: the option given at all
  std::span<const CalculatorInput> inputs;
  CalculatorAnswerOf answer;
};

struct Calculator {
  std::string_view name;  // the word for `nimbrel calc`
  char menu_key;          // the main menu's letter, in either case; 0: none
  bool clear_first;       // the menu starts it on an empty white screen
  void (*screen)(Services&, const CalculatorState&);  // none without a menu key
  std::span<const CalculatorInput> inputs;
  bool takes_units;          // --units metric, for the readings and the answer
  std::string_view usage;    // `nimbrel calc NAME`'s usage line
  std::string_view help;     // and its help, before the words on --format
  std::string_view line;     // its line in the list `nimbrel calc --help` gives
  std::string_view example;  // its help's example, the words after `nimbrel calc`
  // The answer; a result too large for the screen's numbers is raised to
  // `faults` as the screen's error 6.
  CalculatorAnswerOf answer;
  // The other ways to ask it; a choice's word for the calculator's own way
  // is a form too, with its inputs and answer.
  std::span<const CalculatorForm> forms = {};
};

// Every calculator, in the order `nimbrel calc --help` lists them.
std::span<const Calculator* const> Calculators();

// Each calculator's row, in its own file.
extern const Calculator kWindChillCalculator;
extern const Calculator kCelsiusToFahrenheitCalculator;
extern const Calculator kFahrenheitToCelsiusCalculator;
extern const Calculator kHumidityCalculator;
extern const Calculator kCloudBaseCalculator;
extern const Calculator kSnowLevelCalculator;
extern const Calculator kHeatIndexCalculator;
extern const Calculator kDewPointCalculator;

// A result in the screen's unit in the units asked for: in metric units to
// the nearest whole one, halves away from zero.
std::int16_t WholeAnswer(std::int16_t result, Units units, UnitConversion conversion);
float RealAnswer(float result, Units units, UnitConversion conversion);
// A real result in the screen's unit in the units asked for, to the nearest
// whole one, halves away from zero; beyond the screens' whole numbers it is
// raised to `faults` at `location`.
std::int16_t WholeAnswerOf(FaultSink& faults, double result, Units units, UnitConversion conversion,
                           Location location);

}  // namespace nimbrel
