// Numbers of a drawing to a tenth, as printf's "%.1f" writes them: the
// exact binary value rounded to the nearest tenth, a tie to the even one.
// A year's chart has a few thousand of them, so the digits are worked out
// here rather than by the library's general conversion.
#pragma once

#include <string>

namespace nimbrel {

// `value` to a tenth appended to `text`; a negative zero is written as 0.0.
void AppendTenths(double value, std::string& text);

}  // namespace nimbrel
