// Turns a typed line into the value asked for, or refuses it (the console
// then answers "Redo from start"). An empty line is 0, or an empty text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nimbrel {

// The text without the blanks before and after it. Kept here, as the
// commands trim every text of every record.
inline std::string_view Trim(std::string_view text) {
  std::size_t first = 0;
  std::size_t end = text.size();
  while (first < end && text[first] == ' ') ++first;
  while (end > first && text[end - 1] == ' ') --end;
  return text.substr(first, end - first);
}
// Whether `c` is one of the digits 0 to 9.
constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
// Digits only, as a number; empty for no digits, another character, or a
// value past `limit`. Kept here too, for the date of every record.
inline std::optional<int> Digits(std::string_view text, int limit) {
  if (text.empty()) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > limit) return std::nullopt;
  }
  return value;
}
// Whether two texts are the same but for the case of their letters A to Z.
bool SameTextAnyCase(std::string_view a, std::string_view b);

// One number; decimals round to the nearest whole, halves to even, and the
// result must fit 16 bits.
std::optional<std::int16_t> ConvertWhole(std::string_view line);
// One number, kept to single precision.
std::optional<float> ConvertReal(std::string_view line);
// The line without its surrounding blanks. An unquoted comma would start a
// second value and is refused; a value in double quotes keeps its commas.
std::optional<std::string> ConvertText(std::string_view line);

}  // namespace nimbrel
