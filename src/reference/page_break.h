// The break between the pages of a paged reference screen.
#pragma once

#include <string_view>

#include "console/console.h"

namespace nimbrel {

// After a blank row, `prompt` in `prompt_color` and a key wait; then a fresh
// screen whose text starts on row 2 in blue.
void PageBreak(Console& console, int prompt_color, std::string_view prompt);

}  // namespace nimbrel
