// The thank-you left on a black screen when the user quits.
#pragma once

#include "console/console.h"

namespace nimbrel {

void Farewell(Console& console);

}  // namespace nimbrel
