#include "forecast/forecast_dialogue.h"

#include <array>
#include <cstdint>
#include <optional>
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
constexpr std::string_view kWindQuestion =
    "                 What direction is the wind coming from ?";
constexpr std::string_view kSkyQuestion = "                            Enter Sky Conditions:";
constexpr std::string_view kPrintQuestion =
    "                  Would you like a printed copy of this forecast (Y/N) ";
constexpr std::string_view kReadyPrompt = "  Press any key when ready...";

// The wind menu numbers the four main directions first, then the four between.
constexpr std::array<std::string_view, 8> kWindDirectionMenu = {
    "                              <1> North",      "                              <2> South",
    "                              <3> East",       "                              <4> West",
    "                              <5> North East", "                              <6> North West",
    "                              <7> South East", "                              <8> South West",
};

constexpr std::array<std::string_view, 5> kSkyConditionMenu = {
    "                             <1> Clear",
    "                             <2> High clouds",
    "                             <3> Low clouds",
    "                             <4> Overcast",
    "                             <5> Overcast with Precip.",
};

// Reads a menu choice after `prompt_blanks` blanks; nothing for a value that
// is not on the menu.
std::optional<std::int16_t> MenuChoice(Console& console, int prompt_blanks, std::size_t choices) {
  const auto value = console.PromptInput<std::int16_t>(std::string(prompt_blanks, ' '));
  if (value < 1 || static_cast<std::size_t>(value) > choices) return std::nullopt;
  return value;
}

float AskBarometer(Console& console) {
  for (;;) {
    const float reading = console.PromptInput<float>(kBarometerPrompt);
    if (BarometerInRange(reading)) return reading;
    console.ClearScreen();
    console.Beep();
    PrintBlankRows(console, 4);
    console.PrintText(kBarometerRefusal, Ending::kNewLine);
    console.Pause(2);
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

// Each refusal shows the whole menu again on a fresh frame.
std::int16_t AskWindDirection(Console& console) {
  for (;;) {
    PrintBlankRows(console, 1);
    console.ClearScreen();
    TitleFrame(console);
    PrintBlankRows(console, 3);
    console.PrintText(kWindQuestion, Ending::kNewLine);
    PrintBlankRows(console, 1);
    for (std::string_view line : kWindDirectionMenu) console.PrintText(line, Ending::kNewLine);
    if (auto wind = MenuChoice(console, 44, kWindDirectionMenu.size())) return *wind;
    InvalidChoiceNotice(console);
    console.ClearScreen();
  }
}

std::int16_t AskSkyCondition(Console& console) {
  for (;;) {
    console.ClearScreen();
    TitleFrame(console);
    PrintBlankRows(console, 1);
    console.PrintText(kSkyQuestion, Ending::kNewLine);
    PrintBlankRows(console, 1);
    for (std::string_view line : kSkyConditionMenu) console.PrintText(line, Ending::kNewLine);
    PrintBlankRows(console, 1);
    if (auto sky = MenuChoice(console, 55, kSkyConditionMenu.size())) return *sky;
    InvalidChoiceNotice(console);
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
  readings.wind_direction = AskWindDirection(console);
  readings.sky_condition = AskSkyCondition(console);
  PrintBlankRows(console, 1);
  readings.print_choice = AskPrintChoice(console);
  return readings;
}

}  // namespace nimbrel
