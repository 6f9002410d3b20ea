// Where the console reports its own failures, each with the location number
// the error screen shows for it. Every subsystem keeps its own table; no two
// numbers are the same.
#pragma once

#include "console/location.h"

#define NIMBREL_CONSOLE_LOCATIONS(X) \
  X(kLineTooLong, 100) /* a typed line longer than the line buffer */

namespace nimbrel::location {

NIMBREL_CONSOLE_LOCATIONS(NIMBREL_NAME_LOCATION)

inline constexpr Location kConsoleLocations[] = {NIMBREL_CONSOLE_LOCATIONS(NIMBREL_LIST_LOCATION)};

}  // namespace nimbrel::location
