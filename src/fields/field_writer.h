// Writes the quoted-field text of the program's two files: a line is its
// fields, each between double quotes, joined by single commas, ended by
// CR LF. Nothing is escaped, so a field can never hold a double quote.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace nimbrel {

inline constexpr char kFieldQuote = '"';
inline constexpr std::string_view kLineEnd = "\r\n";
// Ctrl-Z, as some editors and copies from the console leave at a file's end.
inline constexpr char kEndMark = '\x1A';

// The line of `fields`, or appended to `text`.
std::string QuotedLine(std::span<const std::string_view> fields);
std::string QuotedLine(std::initializer_list<std::string_view> fields);
void AppendQuotedLine(std::span<const std::string_view> fields, std::string& text);

// Whether `text` reads back as the same field once written in a line.
bool FitsQuotedField(std::string_view text);

// What a line written after a file whose last byte is `last` needs in
// front of it to start a line of its own and to read as fields of its own.
// After a comma that ends the last field the line follows on the same line:
// a line end there would read as one more, empty field.
std::string_view LineBreakAfter(char last);

}  // namespace nimbrel
