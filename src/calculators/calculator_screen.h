// Small pieces the calculator screens share.
#pragma once

#include <string_view>

#include "common/shared_screens.h"
#include "console/console.h"
#include "console/glyphs.h"

namespace nimbrel {

// The degree sign of code page 437.
inline constexpr std::string_view kDegreeSign{&glyph::kDegree, 1};

}  // namespace nimbrel
