// Rows the tests expect that repeat one glyph across the screen.
#pragma once

#include <string>
#include <string_view>

namespace nimbrel::e2e {

// `text` written `times` times over, as in a row of box lines.
inline std::string Repeated(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

}  // namespace nimbrel::e2e
