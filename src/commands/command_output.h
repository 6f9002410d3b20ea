// How the forecast and calculator commands write what the screens show:
// lines of code-page-437 items as UTF-8 text, and numbers for JSON.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace nimbrel {

// The items of a screen's line joined, without the blanks that place it on
// the screen, as UTF-8 ended by a line feed.
std::string ResultText(std::span<const std::string> items);
// A code-page-437 line as UTF-8, ended by a line feed. Every byte becomes
// its glyph, as on the printer's copy.
std::string LineText(std::string_view cp437);
// Code-page-437 text as UTF-8, every byte as its glyph.
std::string Utf8Text(std::string_view cp437);

}  // namespace nimbrel
