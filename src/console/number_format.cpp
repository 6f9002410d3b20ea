#include "console/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace nimbrel {

namespace {

std::string WithSignAndBlank(bool negative, std::string_view digits) {
  std::string out(negative ? "-" : " ");
  out += digits;
  out += ' ';
  return out;
}

// "1.5e+07" -> "1.5E+07": the mantissa keeps its significant digits only.
std::string ExponentForm(double magnitude) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6e", magnitude);
  std::string text(buffer);
  const auto e = text.find('e');
  std::string mantissa = text.substr(0, e);
  std::string exponent = text.substr(e + 1);
  mantissa.erase(mantissa.find_last_not_of('0') + 1);
  if (mantissa.back() == '.') mantissa.pop_back();
  return mantissa + "E" + exponent;
}

std::string PlainForm(double magnitude) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.7g", magnitude);
  std::string text(buffer);
  if (text.find('e') != std::string::npos) return ExponentForm(magnitude);
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  if (text.starts_with("0.")) text.erase(0, 1);
  return text;
}

// Every real the program shows is checked to be finite when it is stored;
// should an infinity reach the screen all the same, it shows as the largest
// real of its sign, and a value that is no number shows as 0.
float Printable(float value) {
  if (std::isnan(value)) return 0.0f;
  if (std::isinf(value)) return std::copysign(std::numeric_limits<float>::max(), value);
  return value;
}

}  // namespace

std::string FormatWhole(int value) {
  const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
  return WithSignAndBlank(value < 0, std::to_string(magnitude));
}

std::string FormatReal(float value) {
  const float real = Printable(value);
  const double magnitude = std::fabs(static_cast<double>(real));
  // Rounded to 7 significant digits first, so 9999999.6 counts as ten million.
  char rounded[32];
  std::snprintf(rounded, sizeof rounded, "%.6e", magnitude);
  const bool large = std::strtod(rounded, nullptr) >= 1e7;
  return WithSignAndBlank(std::signbit(real) && real != 0.0f,
                          large ? ExponentForm(magnitude) : PlainForm(magnitude));
}

}  // namespace nimbrel
