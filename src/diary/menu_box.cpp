/*
 * Draws the lines as a solid block, measuring them all first so that every row gets the same
 * width.
 */
#include "diary/menu_box.h"

#include <algorithm>
#include <string>

#include "console/colors.h"
#include "console/glyphs.h"

namespace nimbrel {

namespace {

constexpr std::string_view kRule = "-";

}  // namespace

void MenuBox(Console& console, int top, int left, std::span<const std::string_view> lines) {
  std::size_t longest = 0;
  for (std::string_view line : lines) longest = std::max(longest, line.size());
  // Leaves a blank on either side of the longest line: if that has 20 characters, rows are 22
  // wide, and a 5-character line gets 16 blanks after it.
  const std::size_t width = longest + 2;
  console.SetColor(color::kBlue, color::kWhite);
  int row = top;
  for (std::string_view line : lines) {
    std::string text =
        line == kRule ? std::string(width, glyph::kSingleHorizontal) : " " + std::string(line);
    text.resize(width, ' ');
    console.MoveCursor(row++, left);
    console.PrintText(text, Ending::kStay);
  }
}

}  // namespace nimbrel
