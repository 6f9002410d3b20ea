// The shell's steps that can fail, each with the location number the error
// screen shows for it. Every subsystem keeps its own table; no two numbers
// are the same.
#pragma once

#include "console/location.h"

#define NIMBREL_SHELL_LOCATIONS(X) X(kCommandOutOfMemory, 1010) /* a command ran out of memory */

namespace nimbrel::location {

NIMBREL_SHELL_LOCATIONS(NIMBREL_NAME_LOCATION)

inline constexpr Location kShellLocations[] = {NIMBREL_SHELL_LOCATIONS(NIMBREL_LIST_LOCATION)};

}  // namespace nimbrel::location
