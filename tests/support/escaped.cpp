/*
 * Each byte is turned by its value alone, whatever character it belongs to, so an é in UTF-8 comes
 * out as \xc3\xa9.
 */
#include "support/escaped.h"

#include <cstdio>

namespace nimbrel::testing {

std::string Escaped(std::string_view bytes) {
  std::string out;
  for (const unsigned char byte : bytes) {
    if (byte == 0x1b) {
      out += "\\e";
    } else if (byte < 0x20 || byte >= 0x7f) {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02x", byte);
      out += code;
    } else {
      out += static_cast<char>(byte);
    }
  }
  return out;
}

}  // namespace nimbrel::testing
