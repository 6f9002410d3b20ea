// Bytes a program wrote, made readable for a message or a dump.
#pragma once

#include <string>
#include <string_view>

namespace nimbrel::testing {

// Printable ASCII as it is, the escape character as \e, and every other
// byte (controls, DEL, the bytes of UTF-8 and of code page 437) as \xNN.
std::string Escaped(std::string_view bytes);

}  // namespace nimbrel::testing
