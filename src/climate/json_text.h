// Text put into a JSON document: a string in its quotes, with the characters
// that would end it or break its line escaped.
#pragma once

#include <string>
#include <string_view>

namespace nimbrel {

// `text` as a JSON string, quotes included; `text` is UTF-8.
std::string JsonString(std::string_view text);

}  // namespace nimbrel
