/*
 * Maps a menu key to a screen and runs it, then tells the caller whether to show the menu again or
 * quit. Dispatch tries the quit keys first, then the calculators' table, then kCommands, and
 * refuses a key found in none of them. Screens get their services and their own part of the
 * ProgramState passed in, so what they keep there lasts from one command to the next.
 */
#include "shell/dispatch.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "calculators/calculator_table.h"
#include "common/shared_screens.h"
#include "diary/diary.h"
#include "forecast/forecast.h"
#include "reference/reference.h"
#include "shell/farewell.h"

namespace nimbrel {

namespace {

// The commands of the menu besides the calculators, whose keys and screens
// are in the calculators' own table.
struct Command {
  std::string_view keys;  // both cases of the letter
  bool clear_first;       // start on an empty white screen
  // A plain function pointer, so the lambdas in the table cannot capture anything; what they need
  // has to come through ProgramState.
  void (*run)(ProgramState&);
};

// The first matching row wins, and quit keys and calculators are tried before this table, so a
// letter used there would never reach a row here.
constexpr Command kCommands[] = {
    {"gG", false, [](ProgramState& s) { GetForecast(s.services, s.forecast); }},
    {"aA", true, [](ProgramState& s) { DiaryMenu(s.services, s.diary); }},
    {"eE", true, [](ProgramState& s) { EquipmentGuide(s.services); }},
    {"tT", true, [](ProgramState& s) { RecordTemperatures(s.services); }},
    {"nN", true, [](ProgramState& s) { HumidityMap(s.services); }},
    {"dD", true, [](ProgramState& s) { Documentation(s.services); }},
    {"vV", true, [](ProgramState& s) { WeatherFacts(s.services); }},
};

constexpr std::string_view kQuitKeys = "qQ";

// A key that is not a character matches nothing, and the test comes first so that character() is
// not asked of such a key.
bool Names(std::string_view keys, const KeyCode& menu_key) {
  return menu_key.is_character() && keys.find(menu_key.character()) != std::string_view::npos;
}

const Command* CommandOf(const KeyCode& menu_key) {
  const auto* command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                     [&](const Command& c) { return Names(c.keys, menu_key); });
  return command == std::end(kCommands) ? nullptr : command;
}

// Calculator keys are stored as one capital letter, unlike the two-letter strings of kCommands, so
// the typed letter is raised before comparing. A lower-case menu_key in the table would never
// match.
const Calculator* CalculatorOf(const KeyCode& menu_key) {
  if (!menu_key.is_character()) return nullptr;
  // The inner cast matters: toupper is undefined for a negative char, which a character above 127
  // can be.
  const char letter =
      static_cast<char>(std::toupper(static_cast<unsigned char>(menu_key.character())));
  for (const Calculator* calculator : Calculators()) {
    // A menu_key of 0 marks a calculator without a key; without this test a typed character 0
    // would select it.
    if (calculator->menu_key != 0 && calculator->menu_key == letter) return calculator;
  }
  return nullptr;
}

// Must accept the same keys as Dispatch, as it is handed to the invalid-choice notice as the test
// for a menu key. It uses the same three lookups, so a new table row is covered at once.
bool IsMenuKey(const KeyCode& key) {
  return Names(kQuitKeys, key) || CommandOf(key) != nullptr || CalculatorOf(key) != nullptr;
}

}  // namespace

AfterCommand Dispatch(const KeyCode& menu_key, ProgramState& state) {
  if (Names(kQuitKeys, menu_key)) {
    Farewell(state.services.console);
    return AfterCommand::kQuit;
  }
  if (const Calculator* calculator = CalculatorOf(menu_key)) {
    // The clearing is done here and not in the screen, so a screen marked clear_first can count on
    // starting from an empty one.
    if (calculator->clear_first) state.services.console.ClearScreen();
    calculator->screen(state.services, state.calculators);
    return AfterCommand::kMenu;
  }
  const Command* command = CommandOf(menu_key);
  if (command == nullptr) {
    // The refused key runs nothing, and the menu is shown again afterwards.
    InvalidChoiceNotice(state.services.console, IsMenuKey);
    return AfterCommand::kMenu;
  }
  if (command->clear_first) state.services.console.ClearScreen();
  command->run(state);
  return AfterCommand::kMenu;
}

}  // namespace nimbrel
