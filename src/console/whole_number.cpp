#include "console/whole_number.h"

#include <cmath>

namespace nimbrel {

std::optional<std::int16_t> RoundToWhole(double value) {
  const double rounded = std::nearbyint(value);  // the default mode rounds halves to even
  if (!(rounded >= -32768.0 && rounded <= 32767.0)) return std::nullopt;
  return static_cast<std::int16_t>(rounded);
}

std::int16_t StoreWhole(FaultSink& faults, double value, Location location) {
  if (auto whole = RoundToWhole(value)) return *whole;
  faults.Raise(error::kOverflow, location);
  return 0;  // the trap abandons the command; were the step let go, nothing is stored
}

}  // namespace nimbrel
