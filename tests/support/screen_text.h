// Screens as text for test expectations: rows with box characters shown as
// their Unicode look, and colour maps with one hex digit a cell.
#pragma once

#include <string>

#include "console/screen.h"

namespace nimbrel::testing {

// Row `row` as UTF-8, trailing blanks removed.
std::string Row(const Screen& screen, int row);
// All 25 rows, each as Row() gives it, joined by '\n'.
std::string ScreenText(const Screen& screen);
// Row `row`'s foreground (or background) colours, one hex digit a cell.
std::string Foregrounds(const Screen& screen, int row);
std::string Backgrounds(const Screen& screen, int row);
// A code-page-437 text as UTF-8, each byte as the glyph the screen shows.
std::string Utf8(std::string_view cp437);

}  // namespace nimbrel::testing
