// A name given on the command line (a diary's path, an option's value) as
// the commands write it: in a report, a message, a JSON string or a
// picture. Its control characters are written as "\x1b", so none reaches a
// terminal as a command, and a byte that is not UTF-8 becomes U+FFFD, so
// that JSON and XML stay valid.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nimbrel {

std::string ShownName(std::string_view name);

// ShownName in at most `columns` characters: when it is longer, its start
// gives way to "…", from a "/" where one is near enough ("…/weather.dat").
std::string ShortenedName(std::string_view name, std::size_t columns);

// The last part of a path: "weather.dat" of "old/weather.dat".
std::string_view BaseName(std::string_view path);

}  // namespace nimbrel
