#include "commands/reading_options.h"

#include <string>

#include "console/whole_number.h"

namespace nimbrel {

std::optional<ReadingValue> ReadReading(CommandRun& run, const Reading& reading) {
  const bool metric = run.UnitsAsked() == Units::kMetric;
  const auto value = run.RequiredNumber(reading.option, reading.whole && !metric);
  if (!value) return std::nullopt;
  if (!metric) return ReadingValue{*value, *value};
  const double converted = UsFromMetric(*value, reading.to_metric);
  if (!reading.whole) return ReadingValue{static_cast<float>(converted), *value};
  if (const auto whole = RoundToWhole(converted))
    return ReadingValue{static_cast<double>(*whole), *value};
  run.Misuse(std::string(reading.option) + " " + std::string(*run.Value(reading.option)) +
             " is beyond -32768 to 32767 once converted");
  return std::nullopt;
}

}  // namespace nimbrel
