// The location numbers of every subsystem together: each is a number the
// error screen can show, and no two steps share one, so a number on the
// screen names one step.
#include "calculators/locations.h"

#include <gtest/gtest.h>

#include <map>
#include <span>

#include "console/locations.h"
#include "diary/locations.h"
#include "forecast/locations.h"
#include "shell/locations.h"

namespace nimbrel {
namespace {

TEST(Locations, EveryStepHasANumberOfItsOwn) {
  const std::span<const Location> lists[] = {
      location::kConsoleLocations, location::kForecastLocations, location::kCalculatorLocations,
      location::kDiaryLocations, location::kShellLocations};
  std::map<int, int> seen;  // location number -> how many steps carry it
  for (std::span<const Location> list : lists) {
    for (const auto [number] : list) {
      EXPECT_GE(number, 0);
      EXPECT_LE(number, 65535);
      ++seen[number];
    }
  }
  for (const auto& [number, steps] : seen) EXPECT_EQ(steps, 1) << number;
}

}  // namespace
}  // namespace nimbrel
