// A picture of the text screen as an SVG image: a grid of 80 by 25 cells,
// each its background colour with its glyph in its foreground colour, in the
// colours of the text screen.
#pragma once

#include <string>
#include <string_view>

#include "console/screen.h"

namespace nimbrel::pictures {

// `title` names the picture for readers that cannot see it.
std::string ScreenToSvg(const Screen& screen, std::string_view title);

}  // namespace nimbrel::pictures
