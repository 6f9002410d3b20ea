#include "commands/tenths_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace nimbrel {
namespace {

// Beyond this the tenths no longer fit a double's whole numbers exactly,
// and the library's conversion writes the number.
constexpr double kLargestQuick = 1e14;

// The whole number of tenths nearest the exact value of `magnitude`, a tie
// to the even one. Ten times a double is the sum of eight and two times
// it, both exact, so the rounding of the sum and what it dropped are known
// exactly; only a sum that falls on a half tenth needs what it dropped.
std::uint64_t NearestTenths(double magnitude) {
  const double eight = magnitude * 8, two = magnitude * 2;
  const double sum = eight + two;
  const double eight_in_sum = sum - two;
  const double dropped = (eight - eight_in_sum) + (two - (sum - eight_in_sum));
  double tenths = std::nearbyint(sum);
  if (std::fabs(sum - tenths) == 0.5 && dropped != 0) tenths = dropped > 0 ? sum + 0.5 : sum - 0.5;
  return static_cast<std::uint64_t>(tenths);
}

}  // namespace

void AppendTenths(double value, std::string& text) {
  value += 0.0;
  if (!(std::fabs(value) < kLargestQuick)) {
    // The largest double has 309 digits before the point.
    char digits[320];
    const auto end = std::to_chars(digits, std::end(digits), value, std::chars_format::fixed, 1);
    text.append(digits, end.ptr);
    return;
  }
  // The digits are written from the last, the tenth, back to the first.
  char digits[24];
  char* const end = std::end(digits);
  char* first = end;
  std::uint64_t tenths = NearestTenths(std::fabs(value));
  *--first = static_cast<char>('0' + tenths % 10);
  *--first = '.';
  do {
    tenths /= 10;
    *--first = static_cast<char>('0' + tenths % 10);
  } while (tenths >= 10);
  if (std::signbit(value)) *--first = '-';
  text.append(first, end);
}

}  // namespace nimbrel
