/*
 * Text is joined and trimmed while still in code page 437, then converted by Utf8Text alone, which
 * the other two functions go through.
 */
#include "commands/command_output.h"

#include "console/text_encoders.h"

namespace nimbrel {

std::string ResultText(std::span<const std::string> items) {
  std::string line;
  for (const std::string& item : items) line += item;
  const std::size_t start = line.find_first_not_of(' ');
  // No items, or only blanks, give a bare line feed.
  return LineText(start == std::string::npos ? std::string_view{} : line.substr(start));
}

std::string LineText(std::string_view cp437) {
  return Utf8Text(cp437) + "\n";
}

std::string Utf8Text(std::string_view cp437) {
  std::string text;
  AppendCp437AsUtf8(cp437, text);
  return text;
}

}  // namespace nimbrel
