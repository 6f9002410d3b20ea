/*
 * Runs one calculator from the command line and writes its result as text or JSON. The calculator
 * is found by name, and its own description supplies the options it accepts, the ways it can be
 * asked and the function that answers. Parsing picks one of those ways and reads its inputs twice
 * over, in the screen's unit for the calculation and as given for the JSON. Running calls the
 * answer function and sorts the outcome into a failure, a refusal, or a result with perhaps a
 * warning. The usage and help texts are built from the same calculator list, so a new calculator
 * appears in them by itself.
 */
#include "commands/calc_command.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calculators/calculators.h"
#include "commands/command_faults.h"
#include "commands/command_output.h"
#include "commands/command_steps.h"
#include "commands/reading_options.h"
#include "commands/shown_name.h"
#include "console/json_writer.h"

namespace nimbrel {
namespace {

using calc_command::AnswerFormat;
using calc_command::Request;

// The words --format accepts, each with the format it selects.
constexpr auto kAnswerFormats = std::to_array<WordChoice<AnswerFormat>>(
    {{"text", AnswerFormat::kText}, {"json", AnswerFormat::kJson}});

constexpr std::string_view kFormatHelp =
    "  --format FORMAT  text, the result line in its units (the default); or json,\n"
    "                   the units, the readings as given and the result as numbers\n";

// The length of this text, 20 characters, also sets how far continued lines are indented; the
// spaces at the start of kUsageEnd match it.
constexpr std::string_view kUsageStart = "Usage: nimbrel calc ";
constexpr std::string_view kUsageEnd = "                    [OPTION]...\n";

constexpr std::string_view kHelpStart =
    "The five calculators of the full-screen program, each giving the result its\n"
    "screen shows, and the formulas weather services use today beside them (the\n"
    "screens keep theirs; nimbrel calc NAME --help tells more):\n";

constexpr std::string_view kHelpEnd =
    "\n"
    "A reading the screen would refuse gives its words and status 2; a result\n"
    "too large for the screen's numbers gives status 1.\n"
    "\n"
    "Examples:\n"
    "  nimbrel calc wind-chill --temp 20 --wind 20\n"
    "  nimbrel calc wind-chill --temp 0 --wind 15 --formula nws\n"
    "  nimbrel calc c-to-f -40\n"
    "  nimbrel calc heat-index --temp 90 --humidity 60\n"
    "  nimbrel calc dew-point --temp 20 --humidity 50 --units metric\n"
    "  nimbrel calc cloud-base --temp 70 --dew-point 56 --format json\n"
    "  nimbrel calc snow-level --average 50 --elevation 1500 --format json\n";

// calc's own usage line: every calculator's name, the line broken before
// a name that would pass the 79th column.
std::string CalcUsage() {
  constexpr std::size_t kWidest = 79;
  const std::string indent(kUsageStart.size(), ' ');
  std::string usage(kUsageStart);
  std::size_t line_start = 0;
  for (const Calculator* calculator : Calculators()) {
    const bool first = usage.size() == kUsageStart.size();
    // The 1 is for the bar that goes before the name. The first name has no bar and does not start
    // a new line.
    if (!first && usage.size() - line_start + 1 + calculator->name.size() > kWidest) {
      // The indent is one short because the bar comes next: 19 spaces and the bar put the name in
      // the 21st column, under the first name.
      usage += "\n" + indent.substr(0, indent.size() - 1);
      // The new line starts just after the line break, 19 characters back from the end.
      line_start = usage.size() - indent.size() + 1;
    }
    if (!first) usage += '|';
    usage += calculator->name;
  }
  constexpr std::string_view kOptions = " [OPTION]...\n";
  // The line break at the end of kOptions takes no column, hence the - 1. The words need 12
  // columns, so a line of 67 still takes them and one of 68 sends them to a line of their own.
  if (usage.size() - line_start + kOptions.size() - 1 <= kWidest)
    return usage + std::string(kOptions);
  return usage + "\n" + std::string(kUsageEnd);
}

std::string CalcHelp() {
  std::string help(kHelpStart);
  for (const Calculator* calculator : Calculators())
    help += "  " + std::string(calculator->line) + "\n";
  return help + std::string(kHelpEnd);
}

// The words one calculator takes: its readings' options, those of its
// other forms and the choices between them, --units when it takes them, and
// --format.
struct CalculatorWords {
  explicit CalculatorWords(const Calculator& calculator)
      : help(std::string(calculator.help) + std::string(kFormatHelp) + "\nExample: nimbrel calc " +
             std::string(calculator.example) + "\n") {
    bool operands = false;
    const auto take = [&](std::string_view option, bool value) {
      // Several forms may share a reading, and its option is listed once; the first mention
      // decides whether it takes a value.
      const bool known = std::any_of(options.begin(), options.end(),
                                     [&](const OptionName& o) { return o.name == option; });
      if (!known) options.push_back({option, value});
    };
    const auto take_inputs = [&](std::span<const CalculatorInput> inputs) {
      for (const CalculatorInput& input : inputs) {
        // A reading without an option is given as a bare word after the calculator's name.
        if (input.option.empty()) {
          operands = true;
        } else {
          take(input.option, !input.flag);
        }
      }
    };
    take_inputs(calculator.inputs);
    for (const CalculatorForm& form : calculator.forms) {
      take(form.option, true);
      take_inputs(form.inputs);
    }
    if (calculator.takes_units) options.push_back({"--units"});
    options.push_back({"--format"});
    // These words refer to `help` and `options` rather than owning copies, so they are set last: a
    // later push_back could move the options elsewhere.
    words = {calculator.usage, help, options, operands};
  }
  // A copy's `words` would still refer to the help and options of the original, so copying is
  // ruled out.
  CalculatorWords(const CalculatorWords&) = delete;

  std::string help;
  std::vector<OptionName> options;
  CommandWords words;
};

// The one number a conversion takes, given after the calculator's name.
Checked<double> Operand(const GivenWords& given) {
  // Exactly one number is wanted. With more, the message names the second, the first one that is
  // too many.
  const auto operands = given.operands();
  if (operands.empty()) return Misuse{"missing the temperature to convert"};
  if (operands.size() > 1) return Misuse{"unexpected argument '" + std::string(operands[1]) + "'"};
  return NumberGiven("the temperature", operands[0], true);
}

// One reading, in the screen's unit and as given.
Checked<ReadingValue> Input(const GivenWords& given, const CalculatorInput& input, Units units) {
  // A flag is a reading too: 1 when given and 0 when not, with no unit to convert.
  if (input.flag) {
    const double flag = given.Flag(input.option) ? 1 : 0;
    return ReadingValue{flag, flag};
  }
  if (!input.option.empty()) {
    return ReadReading(given, {input.option, input.whole, input.to_metric}, units);
  }
  const auto number = Operand(given);
  if (!number.ok()) return number.misuse();
  // The bare number has no unit option, so the calculation and the JSON get the same value.
  return ReadingValue{*number, *number};
}

// The type of a result picks the overload, and so the kind of JSON value. A new result type needs
// its own: a double would fit several equally and not compile, and a char pointer would go to the
// bool one.
void WriteNumber(std::int64_t value, JsonWriter& json) {
  json.Whole(value);
}
void WriteNumber(float value, JsonWriter& json) {
  json.Number(value);
}
void WriteNumber(bool value, JsonWriter& json) {
  json.Bool(value);
}
void WriteNumber(std::string_view word, JsonWriter& json) {
  json.String(word);
}

bool Takes(std::span<const CalculatorInput> inputs, std::string_view option) {
  return std::any_of(inputs.begin(), inputs.end(),
                     [&](const CalculatorInput& input) { return input.option == option; });
}

// The way the words ask the calculator: the form whose option (with its
// word, for a choice) is given, else the calculator's own. A choice's word
// no form takes, or a reading of another way given beside this one, is a
// usage error.
Checked<CalculatorForm> FormAsked(const GivenWords& given, const Calculator& calculator) {
  // Unless a form is asked for, the calculator's own readings and answer stand, and the empty
  // option marks that case.
  CalculatorForm chosen{{}, {}, calculator.inputs, calculator.answer};
  for (const CalculatorForm& form : calculator.forms) {
    const auto value = given.Value(form.option);
    if (!value) continue;
    // A form without a word is chosen by its option alone, whatever the value. The first form that
    // matches wins, so the order of the forms counts.
    if (form.word.empty() || *value == form.word) {
      chosen = form;
      break;
    }
    // The word may belong to a later form of the same option, so it is refused only when none of
    // them has it.
    const bool a_choice = std::any_of(calculator.forms.begin(), calculator.forms.end(),
                                      [&](const CalculatorForm& other) {
                                        return other.option == form.option && other.word == *value;
                                      });
    if (!a_choice) {
      return Misuse{"not a choice of " + std::string(form.option) + ": '" + ShownName(*value) +
                    "'"};
    }
  }
  // The calculator's own way is named by its first reading, so a calculator must list at least
  // one.
  const std::string_view way = chosen.option.empty() ? chosen.inputs[0].option : chosen.option;
  const auto stray =
      [&](std::span<const CalculatorInput> inputs) -> std::optional<std::string_view> {
    for (const CalculatorInput& input : inputs) {
      // A reading that the chosen way shares with another way is not a stray. If the chosen way
      // takes A and B and another takes B and C, giving C is the error and giving B is not.
      if (!Takes(chosen.inputs, input.option) && given.Value(input.option)) return input.option;
    }
    return std::nullopt;
  };
  // The calculator's own readings are looked through first, then each form's, and the first stray
  // found is the one reported.
  std::optional<std::string_view> other = stray(calculator.inputs);
  for (const CalculatorForm& form : calculator.forms) {
    if (!other) other = stray(form.inputs);
  }
  if (other) return Misuse{std::string(*other) + " does not go with " + std::string(way)};
  return chosen;
}

// The answer as one JSON object on a line: the units when the calculator
// takes them, the readings as given, then the result.
std::string JsonOf(const Request& request, const CalculatorAnswer& answer) {
  std::string text;
  JsonWriter json(text);
  json.BeginObject();
  if (request.calculator->takes_units) json.Key("units").String(UnitsName(request.units));
  for (std::size_t i = 0; i < request.inputs.size(); ++i) {
    const CalculatorInput& input = request.inputs[i];
    // `given` runs parallel to `inputs`, so the same index fits both. A reading without a key is
    // left out of the JSON.
    if (!input.key.empty()) json.Key(input.key).Number(static_cast<float>(request.given[i]));
  }
  for (const AnswerMember& member : answer.results) {
    json.Key(member.name);
    // The visit hands over the value in its real type, which selects the matching WriteNumber.
    std::visit([&](auto value) { WriteNumber(value, json); }, member.value);
  }
  json.EndObject();
  return text + "\n";
}

std::string TextOf(const CalculatorAnswer& answer) {
  std::string text;
  for (const ResultLine& line : answer.lines) text += ResultText(line);
  return text;
}

}  // namespace

namespace calc_command {

namespace {

Parsed<Request> RequestOf(const Calculator& calculator, const GivenWords& given) {
  const auto format = given.Choice<AnswerFormat>("--format", kAnswerFormats);
  if (!format.ok()) return format.misuse();
  // The form comes before the readings because it decides which of them are read.
  const auto form = FormAsked(given, calculator);
  if (!form.ok()) return form.misuse();
  // The request points to the calculator, which must therefore outlive it. US units stand for a
  // calculator that takes no units.
  Request request{&calculator, form->inputs, form->answer, {}, {}, Units::kUs, *format};
  if (calculator.takes_units) {
    const auto units = given.UnitsAsked();
    if (!units.ok()) return units.misuse();
    request.units = *units;
  }
  for (const CalculatorInput& input : request.inputs) {
    const auto value = Input(given, input, request.units);
    if (!value.ok()) return value.misuse();
    // Both lists grow together, one entry for each input and in the same order, as the answer
    // function and JsonOf expect.
    request.readings.push_back(value->screen);
    request.given.push_back(value->given);
  }
  return request;
}

}  // namespace

Parsed<Request> Parse(const Calculator& calculator, std::span<const std::string_view> arguments) {
  // The parser's words refer into this object, so it has to live until ParseWords returns.
  const CalculatorWords words(calculator);
  return ParseWords<Request>(arguments, words.words,
                             [&](const GivenWords& given) { return RequestOf(calculator, given); });
}

int Run(const Request& request, CommandHost& host) {
  // Each run starts with a fresh state, and the humidity table is loaded before the answer
  // function gets it.
  CalculatorState state;
  LoadHumidityTable(state);
  AbandoningFaults faults;
  CalculatorAnswer answer;
  try {
    answer = request.answer(faults, state, request.readings, request.units);
  } catch (const CommandAbandoned&) {
    return Failed(host, "the result is too large");
  }
  // A refusal ends the command before any warning or result. A warning goes to the complaints and
  // the result is still written.
  if (answer.refusal) return Refused(host, *answer.refusal);
  if (answer.warning)
    host.Complain("nimbrel: " + ResultText(std::array{std::string(*answer.warning)}));
  return Written(host,
                 request.format == AnswerFormat::kJson ? JsonOf(request, answer) : TextOf(answer));
}

}  // namespace calc_command

int RunCalc(std::span<const std::string_view> arguments, CommandHost& host) {
  const std::string_view name = arguments.empty() ? "" : arguments[0];
  const auto calculators = Calculators();
  const auto found = std::find_if(calculators.begin(), calculators.end(),
                                  [&](const Calculator* c) { return c->name == name; });
  const std::string usage = CalcUsage();
  const CommandWords calc_words{usage, {}, {}};
  // Help is looked for only when no calculator has the name, so --help after a calculator's name
  // reaches that calculator's own words.
  if (found == calculators.end()) {
    if (name == "--help" || name == "-h") return Written(host, usage + CalcHelp());
    return Misused(host, calc_words,
                   {name.empty() ? "calc needs a calculator's name"
                                 : "unknown calculator '" + std::string(name) + "'"});
  }
  const CalculatorWords words(**found);
  // A calculator was found by the first argument, so there is one to leave out here. The rest are
  // parsed against that calculator's words, which live until the command is done.
  return RunCommand(
      arguments.subspan(1), host, words.words,
      [&](std::span<const std::string_view> words_given) {
        return calc_command::Parse(**found, words_given);
      },
      calc_command::Run);
}

}  // namespace nimbrel
