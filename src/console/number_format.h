// How numbers are printed: a sign position ("-" or a blank), the digits and
// one trailing blank. Reals show at most 7 significant digits, no 0 before the
// point, no trailing zeros, and exponent form from ten million on.
#pragma once

#include <string>

namespace nimbrel {

std::string FormatWhole(int value);
std::string FormatReal(float value);

}  // namespace nimbrel
