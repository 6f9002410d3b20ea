// Small pieces the calculator screens share.
#pragma once

#include <string_view>

#include "console/console.h"

namespace nimbrel {

// The degree sign of code page 437.
inline constexpr std::string_view kDegreeSign = "\xF8";

// Prints `count` empty rows; on a row left pending the first one only ends it.
inline void PrintBlankRows(Console& console, int count) {
  for (int row = 0; row < count; ++row) console.PrintText("", Ending::kNewLine);
}

}  // namespace nimbrel
