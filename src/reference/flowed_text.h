// The long texts of the reference screens. Each text is printed as one item;
// inside it a '\n' marks where a screen row ends, and that row is filled out
// with blanks to the right edge, so every screen row ends between words.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace nimbrel {

// The rows of `text`, split at each '\n'.
std::vector<std::string_view> TextRows(std::string_view text);
// The text as one printable item: every row but the last padded to 80 columns.
std::string FlowedText(std::string_view text);
// Prints each text as one item ending its row; an empty text is a blank row.
void PrintTexts(Console& console, std::span<const std::string_view> texts);

}  // namespace nimbrel
