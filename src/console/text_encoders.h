// Text put into an XML document (the chart, the screen pictures): the
// characters that would end a text or an attribute, written as entities.
#pragma once

#include <string>
#include <string_view>

namespace nimbrel {

inline std::string XmlEscaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace nimbrel
