// The calculators' steps that can fail, each with the location number the
// error screen shows for it. Every subsystem keeps its own table; no two
// numbers are the same.
#pragma once

#include "console/location.h"

#define NIMBREL_CALCULATOR_LOCATIONS(X) \
  X(kWindChillIndex, 3010)              \
  X(kWindChillResult, 3011)             \
  X(kFahrenheitResult, 3020)            \
  X(kCelsiusResult, 3021)               \
  X(kCloudBaseHeight, 3040)             \
  X(kCloudBaseFromDewPoint, 3041)       \
  X(kSnowLevelStore, 3050)              \
  X(kSnowSeaLevelStore, 3051)           \
  X(kNwsWindChillResult, 3060)          \
  X(kHeatIndexResult, 3070)             \
  X(kDewPointResult, 3080)

namespace nimbrel::location {

NIMBREL_CALCULATOR_LOCATIONS(NIMBREL_NAME_LOCATION)

inline constexpr Location kCalculatorLocations[] = {
    NIMBREL_CALCULATOR_LOCATIONS(NIMBREL_LIST_LOCATION)};

}  // namespace nimbrel::location
