// Wind chill: the index of heat lost by bare skin for an air temperature and
// a wind speed, turned back into the still-air temperature that feels the same.
#include <cmath>
#include <cstdint>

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

// The formula's constants, single precision as the program holds them.
constexpr float kSpeedFactor = 0.447f;  // miles per hour to metres per second
constexpr float kRootFactor = 10.0f;
constexpr float kIndexAddend = 10.45f;
constexpr float kSkinTemperature = 91.4f;    // 33 C in F
constexpr float kDegreeFactor = 0.5555556f;  // F differences to C differences
constexpr int kIndexOffset = 1112;
constexpr float kIndexDivisor = -12.2f;
constexpr std::int16_t kLowestSpeed = 3;

constexpr std::string_view kMeaningless =
    "           The result is meaningless for temps. above 91.4 degrees.";

}  // namespace

std::int16_t WindChillFactor(FaultSink& faults, std::int16_t temperature, std::int16_t speed) {
  if (speed < kLowestSpeed) speed = kLowestSpeed;
  const double metres_per_second = double{kSpeedFactor} * speed;
  const double cooling =
      kRootFactor * std::sqrt(metres_per_second) - metres_per_second + double{kIndexAddend};
  const double index = cooling * (double{kSkinTemperature} - temperature) * kDegreeFactor;
  const std::int16_t whole_index = StoreWhole(faults, index, location::kWindChillIndex);
  const int offset_index = whole_index - kIndexOffset;  // exact: may leave the 16-bit range
  return StoreWhole(faults, offset_index / double{kIndexDivisor}, location::kWindChillResult);
}

ResultLine WindChillLine(std::int16_t chill, std::string_view scale) {
  return {"                   The wind chill factor is", FormatWhole(chill),
          std::string(kDegreeSign), std::string(scale)};
}

std::optional<std::string_view> WindChillWarning(std::int16_t temperature) {
  if (temperature > kSkinTemperature) return kMeaningless;
  return std::nullopt;
}

void WindChill(Services& services) {
  Console& console = services.console;
  console.ClearScreen();
  TitleFrame(console);
  PrintBlankRows(console, 2);
  const auto temperature =
      console.PromptInput<std::int16_t>("                   Enter the temp. in degrees F.: ");
  PrintBlankRows(console, 1);
  const auto speed =
      console.PromptInput<std::int16_t>("                   Enter wind velocity in MPH: ");
  const std::int16_t chill = WindChillFactor(services.faults, temperature, speed);

  PrintBlankRows(console, 1);
  console.SetColor(color::kRed);
  PrintItems(console, WindChillLine(chill));
  PrintBlankRows(console, 1);
  if (auto warning = WindChillWarning(temperature)) console.PrintText(*warning, Ending::kNewLine);
  ReturnToMenuPrompt(console);
}

}  // namespace nimbrel
