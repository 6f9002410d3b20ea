// The forecast's steps that can fail, each with the location number the error
// screen shows for it. Every subsystem keeps its own table; no two numbers
// are the same.
#pragma once

#include "console/location.h"

#define NIMBREL_FORECAST_LOCATIONS(X) \
  X(kCityOpenToRead, 2001)            \
  X(kCityRead, 2002)                  \
  X(kCityPastEnd, 2003)               \
  X(kCityOpenToAppend, 2004)          \
  X(kCityAppend, 2005)                \
  X(kCityTooLong, 2006)               \
  X(kMillibars, 2100)                 \
  X(kReportBeginCopy, 2200)           \
  X(kReportTopLines, 2201)            \
  X(kReportTitle, 2202)               \
  X(kReportPressure, 2203)            \
  X(kReportGap, 2204)                 \
  X(kReportHeader, 2205)              \
  X(kReportSeparator, 2206)           \
  X(kReportForecastLines, 2207)       \
  X(kReportFooter, 2208)              \
  X(kReportFinish, 2209)

namespace nimbrel::location {

NIMBREL_FORECAST_LOCATIONS(NIMBREL_NAME_LOCATION)

inline constexpr Location kForecastLocations[] = {
    NIMBREL_FORECAST_LOCATIONS(NIMBREL_LIST_LOCATION)};

}  // namespace nimbrel::location
