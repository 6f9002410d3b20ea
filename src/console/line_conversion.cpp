/*
 * Converts a typed line to a whole number, a real or a text, giving an empty optional when the
 * line is refused. Both number conversions trim the line, check its form with NumberText and only
 * then call the C library, whose own parser would also take forms such as "inf" or hexadecimal.
 */
#include "console/line_conversion.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "console/whole_number.h"

namespace nimbrel {

namespace {

// Accepts [sign] digits [. digits] [E|D [sign] digits], with at least one
// mantissa digit, and gives it back in the form strtod reads.
std::optional<std::string> NumberText(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  auto take_digits = [&] {
    std::size_t count = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++count) out += text[i];
    return count;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) out += text[i++];
  std::size_t digits = take_digits();
  if (i < text.size() && text[i] == '.') {
    out += text[i++];
    digits += take_digits();
  }
  // Counts digits on both sides of the point, so "5." and ".5" pass but "." doesn't.
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (std::toupper(static_cast<unsigned char>(text[i])) == 'E' ||
                          std::toupper(static_cast<unsigned char>(text[i])) == 'D')) {
    // strtod knows no D exponent, so "1D3" becomes "1e3".
    out += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) out += text[i++];
    if (take_digits() == 0) return std::nullopt;
  }
  // Anything left over refuses the line, as in "12 3" or "12x".
  if (i != text.size()) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::int16_t> ConvertWhole(std::string_view line) {
  const std::string_view text = Trim(line);
  if (text.empty()) return std::int16_t{0};
  const auto number = NumberText(text);
  if (!number) return std::nullopt;
  return RoundToWhole(std::strtod(number->c_str(), nullptr));
}

std::optional<float> ConvertReal(std::string_view line) {
  const std::string_view text = Trim(line);
  if (text.empty()) return 0.0f;
  const auto number = NumberText(text);
  if (!number) return std::nullopt;
  const float value = std::strtof(number->c_str(), nullptr);
  // Too large a number, such as 1E39, reads as infinity and is refused; one too small, such as
  // 1E-60, reads as 0 and is kept.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::string> ConvertText(std::string_view line) {
  const std::string_view text = Trim(line);
  if (!text.starts_with('"')) {
    if (text.find(',') != std::string_view::npos) return std::nullopt;
    return std::string(text);
  }
  const auto close = text.find('"', 1);
  // A missing closing quote is accepted, and the rest is the value, commas included.
  if (close == std::string_view::npos) return std::string(text.substr(1));
  // Only blanks may follow the closing quote: "A, B" in quotes gives A, B, but a doubled quote
  // inside is refused.
  if (!Trim(text.substr(close + 1)).empty()) return std::nullopt;
  return std::string(text.substr(1, close - 1));
}

}  // namespace nimbrel
