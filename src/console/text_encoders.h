// The program's code-page-437 text as it leaves the program in other forms:
// UTF-8 for a terminal, the printer and the commands' output, and escaped
// for an XML document (the chart, the screen pictures); JSON strings are the
// JSON writer's.
#pragma once

#include <string>
#include <string_view>

namespace nimbrel {

// What becomes of a carriage return and a line feed.
enum class LineEnds {
  kGlyphs,  // each is its glyph, as on the screen
  kKept,    // they stay line ends, as in a file's text
};

// Appends code-page-437 text in UTF-8, every other byte as its glyph.
void AppendCp437AsUtf8(std::string_view cp437, std::string& out,
                       LineEnds line_ends = LineEnds::kGlyphs);

// The characters that would end a text or an attribute, written as entities.
std::string XmlEscaped(std::string_view text);

}  // namespace nimbrel
