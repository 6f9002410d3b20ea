// Code page 437, the character set of the program's screen, and its way to
// and from the Unicode text of a terminal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nimbrel {

// The glyph a code-page-437 byte stands for on the screen. The bytes below 32
// and 127 are the graphic characters of the text screen (smileys, card suits,
// arrows, the house), never control characters; byte 0 shows as a blank.
char32_t Cp437ToUnicode(std::uint8_t byte);

// A printable ASCII character that resembles the glyph, for terminals whose
// character set is not UTF-8: box drawing becomes + - = |, shades . : #,
// accented letters their plain letter.
char Cp437LookAlike(std::uint8_t byte);

// The code-page-437 byte whose glyph is `code_point`, if there is one.
// Code points below 128 map to themselves.
std::optional<std::uint8_t> UnicodeToCp437(char32_t code_point);

// Appends the UTF-8 form of `code_point`.
void AppendUtf8(char32_t code_point, std::string& out);
// The code point that starts `utf8` (not empty) and how many bytes it takes;
// nothing for bytes that are no well-formed UTF-8 (a stray or cut-short
// sequence, an overlong form, a surrogate, past U+10FFFF).
std::optional<char32_t> NextCodePoint(std::string_view utf8, std::size_t& length);

// UTF-8 text from outside (a word of the command line) in code page 437:
// each character as its byte, "?" where code page 437 has none or the bytes
// are no UTF-8.
std::string Utf8ToCp437(std::string_view utf8);

}  // namespace nimbrel
