// A block of text lines under the title frame, each row padded to the width
// of the longest line plus two; a line that is exactly "-" is a rule.
#pragma once

#include <span>
#include <string_view>

#include "console/console.h"

namespace nimbrel {

// Draws `lines` in blue on white from row `top`, column `left`; reads no keys.
void MenuBox(Console& console, int top, int left, std::span<const std::string_view> lines);

}  // namespace nimbrel
