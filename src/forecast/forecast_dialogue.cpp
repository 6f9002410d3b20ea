#include "forecast/forecast_dialogue.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/shared_screens.h"
#include "forecast/city_config.h"
#include "forecast/reading_words.h"

namespace nimbrel {

namespace {

constexpr std::string_view kBarometerPrompt =
    "              Enter barometer reading in inches of mercury: ";
constexpr std::string_view kTrendPrompt =
    "              Is the barometer R)ising, F)alling, or S)teady  ";
constexpr std::string_view kTemperaturePrompt =
    "              What is the current temperature, F. : ";
constexpr std::string_view kPrintQuestion =
    "                  Would you like a printed copy of this forecast (Y/N) ";
constexpr std::string_view kReadyPrompt = "  Press any key when ready...";

// The wind menu numbers the four main directions first, then the four between.
constexpr std::string_view kWindDirectionMenu[] = {
    "                              <1> North",      "                              <2> South",
    "                              <3> East",       "                              <4> West",
    "                              <5> North East", "                              <6> North West",
    "                              <7> South East", "                              <8> South West",
};

constexpr std::string_view kSkyConditionMenu[] = {
    "                             <1> Clear",
    "                             <2> High clouds",
    "                             <3> Low clouds",
    "                             <4> Overcast",
    "                             <5> Overcast with Precip.",
};

// A numbered menu on a screen of its own, under the title frame: blank rows,
// the question, a blank row, the choices, blank rows, and the number read
// after a prompt of blanks.
struct MenuScreen {
  int blank_rows_above;
  std::string_view question;
  std::span<const std::string_view> choices;
  int blank_rows_below;
  int prompt_blanks;  // the typed number starts in the column after them
};

constexpr MenuScreen kWindDirectionScreen = {
    3, "                 What direction is the wind coming from ?", kWindDirectionMenu, 0, 44};
constexpr MenuScreen kSkyConditionScreen = {
    1, "                            Enter Sky Conditions:", kSkyConditionMenu, 1, 55};

// Asks until the number is one of the choices; each refusal shows the whole
// screen again on a fresh frame.
std::int16_t AskMenu(Console& console, const MenuScreen& menu) {
  for (;;) {
    console.ClearScreen();
    TitleFrame(console);
    PrintBlankRows(console, menu.blank_rows_above);
    console.PrintText(menu.question, Ending::kNewLine);
    PrintBlankRows(console, 1);
    for (std::string_view line : menu.choices) console.PrintText(line, Ending::kNewLine);
    PrintBlankRows(console, menu.blank_rows_below);
    const auto value = console.PromptInput<std::int16_t>(std::string(menu.prompt_blanks, ' '));
    if (value >= 1 && static_cast<std::size_t>(value) <= menu.choices.size()) return value;
    InvalidChoiceNotice(console);
  }
}

float AskBarometer(Console& console) {
  for (;;) {
    const float reading = console.PromptInput<float>(kBarometerPrompt);
    if (BarometerInRange(reading)) return reading;
    console.ClearScreen();
    PrintBlankRows(console, 4);
    RefusedAnswerNotice(console, kBarometerRefusal, BellAt::kBeforeText);
    TitleFrame(console);
  }
}

Trend AskTrend(Console& console) {
  for (;;) {
    if (auto trend = TrendFromLetter(console.PromptInput<std::string>(kTrendPrompt))) return *trend;
    PrintBlankRows(console, 2);
    InvalidChoiceNotice(console);
    TitleFrame(console);
    PrintBlankRows(console, 1);
  }
}

// Only "Y" or "y" asks for a printed copy; there is no second asking.
PrintChoice AskPrintChoice(Console& console) {
  const std::string answer = console.PromptInput<std::string>(kPrintQuestion);
  if (answer != "Y" && answer != "y") return PrintChoice::kScreenOnly;
  console.PrintText(kReadyPrompt, Ending::kNewLine);
  console.WaitAnyKey();
  return PrintChoice::kPrintedCopy;
}

}  // namespace

ForecastReadings ForecastDialogue(Services& services, ForecastState& state) {
  Console& console = services.console;
  console.ClearScreen();
  TitleFrame(console);
  console.MoveCursor(8, 15);
  CityConfig(services, state);

  ForecastReadings readings;
  PrintBlankRows(console, 2);
  readings.barometer = AskBarometer(console);
  PrintBlankRows(console, 2);
  readings.trend = AskTrend(console);
  PrintBlankRows(console, 2);
  readings.temperature = console.PromptInput<std::int16_t>(kTemperaturePrompt);
  PrintBlankRows(console, 1);
  readings.wind_direction = AskMenu(console, kWindDirectionScreen);
  readings.sky_condition = AskMenu(console, kSkyConditionScreen);
  PrintBlankRows(console, 1);
  readings.print_choice = AskPrintChoice(console);
  return readings;
}

}  // namespace nimbrel
