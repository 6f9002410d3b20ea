#include "console/real_number.h"

#include <cmath>

#include "console/error_codes.h"

namespace nimbrel {

float StoreReal(FaultSink& faults, double value, Location location) {
  const auto real = static_cast<float>(value);
  if (std::isfinite(real)) return real;
  faults.Raise(error::kOverflow, location);
  return 0;  // the trap abandons the command; were the step let go, nothing is stored
}

}  // namespace nimbrel
