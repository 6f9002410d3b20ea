// The screen shown once at start: what the program can and cannot do.
#pragma once

#include "console/console.h"

namespace nimbrel {

void Introduction(Console& console);

}  // namespace nimbrel
