#include "console/real_number.h"

#include <cmath>

#include "console/whole_number.h"

namespace nimbrel {

float StoreReal(FaultSink& faults, double value, int location) {
  const auto real = static_cast<float>(value);
  if (std::isfinite(real)) return real;
  faults.Raise(kOverflowError, location);
  throw ReturnToMainMenu{};  // overflow never continues
}

}  // namespace nimbrel
