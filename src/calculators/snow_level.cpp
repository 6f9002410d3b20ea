// Snow level: the height above the user at which the day's average
// temperature, cooling at a fixed rate with height, reaches freezing.
#include <cmath>
#include <optional>
#include <string>

#include "calculators/calculator_screen.h"
#include "calculators/calculators.h"
#include "common/shared_screens.h"
#include "console/colors.h"
#include "console/real_number.h"

namespace nimbrel {

namespace {

constexpr float kFeetPerUnit = 1000.0f;
constexpr float kFreezingTimesUnit = -32000.0f;  // 32 F times 1000, subtracted
constexpr float kCoolingBelowClouds = 5.487f;    // degrees F per 1000 feet
constexpr float kCoolingAboveClouds = 3.786f;
constexpr float kRoundingAddend = 0.5f;
constexpr float kFreezing = 32.0f;

constexpr int kLevelStore = 3050;
constexpr int kSeaLevelStore = 3051;

struct SnowReadings {
  float average_temperature;
  bool above_clouds;
  float elevation;
};

// Draws the explanation and asks the questions; nothing when the average
// temperature is refused.
std::optional<SnowReadings> AskSnowReadings(Console& console) {
  console.ClearScreen();
  TitleFrame(console);
  PrintBlankRows(console, 2);
  console.PrintText("   This will get you an approximation of what elevation the snow level",
                    Ending::kNewLine);
  console.PrintText("begins.  There are many localized factors which effect the accuracy of such",
                    Ending::kNewLine);
  console.PrintText("a calculation.  This calculation is intended so you can determine at what",
                    Ending::kNewLine);
  console.PrintText("elevation (in feet) the snow begins on the mountains surrounding you.",
                    Ending::kNewLine);
  PrintBlankRows(console, 2);
  const auto average = console.PromptInput<float>("  Enter today's AVERAGE temperature : ");
  if (average <= kFreezing) {
    console.PrintText("  The average temp must be above 32 ", Ending::kNewLine);
    console.Pause(2);
    return std::nullopt;
  }
  PrintBlankRows(console, 1);
  const auto answer =
      console.PromptInput<std::string>("  Is the snow level above the clouds <y/N> : ");
  PrintBlankRows(console, 1);
  const auto elevation = console.PromptInput<float>("  What is your current elevation in feet : ");
  return SnowReadings{average, answer == "y" || answer == "Y", elevation};
}

// Feet above the user's elevation, rounded half up to a whole number of feet;
// a level beyond the largest real is error 6.
float SnowLevelFeet(FaultSink& faults, const SnowReadings& readings) {
  const float cooling = readings.above_clouds ? kCoolingAboveClouds : kCoolingBelowClouds;
  const float feet = StoreReal(
      faults, (double{readings.average_temperature} * kFeetPerUnit + kFreezingTimesUnit) / cooling,
      kLevelStore);
  return static_cast<float>(std::floor(double{feet} + kRoundingAddend));
}

void PrintLevelLine(Console& console, std::string_view words, float feet) {
  console.PrintText(words, Ending::kStay);
  console.PrintNumber(feet, Ending::kStay);
  console.PrintText("feet.", Ending::kNewLine);
}

}  // namespace

void SnowLevel(Services& services) {
  Console& console = services.console;
  auto readings = AskSnowReadings(console);
  while (!readings) readings = AskSnowReadings(console);
  const float feet = SnowLevelFeet(services.faults, *readings);
  const float above_sea =
      StoreReal(services.faults, double{feet} + readings->elevation, kSeaLevelStore);

  TitleFrame(console);
  PrintBlankRows(console, 2);
  console.SetColor(color::kLightBlue);
  PrintLevelLine(console, "  The snow level above sea-level is", above_sea);
  PrintBlankRows(console, 1);
  PrintLevelLine(console, "  The snow level above your elevation is", feet);
  PrintBlankRows(console, 2);
  console.SetColor(color::kBlack);
  console.PrintText("  Press any key to return to menu...", Ending::kNewLine);
  console.WaitAnyKey();
}

}  // namespace nimbrel
