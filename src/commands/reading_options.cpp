/*
 * Reads one required option as a number in the units asked for and hands back both the screen's
 * figure and the one typed.
 */
#include "commands/reading_options.h"

#include <string>

#include "console/whole_number.h"

namespace nimbrel {

Checked<ReadingValue> ReadReading(const GivenWords& given, const Reading& reading, Units units) {
  const bool metric = units == Units::kMetric;
  const auto value = given.RequiredNumber(reading.option, reading.whole && !metric);
  if (!value.ok()) return value.misuse();
  if (!metric) return ReadingValue{*value, *value};
  const double converted = UsFromMetric(*value, reading.to_metric);
  if (!reading.whole) return ReadingValue{static_cast<float>(converted), *value};
  // A whole reading is rounded only after conversion: 21 degrees C becomes 69.8 F, held as 70.
  if (const auto whole = RoundToWhole(converted)) {
    return ReadingValue{static_cast<double>(*whole), *value};
  }
  return Misuse{std::string(reading.option) + " " + std::string(*given.Value(reading.option)) +
                " is beyond -32768 to 32767 once converted"};
}

}  // namespace nimbrel
