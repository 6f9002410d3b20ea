// Reals are single precision. A result beyond the largest real, or one that
// is no number at all, does not fit its variable: error 6, as for a whole
// number that does not fit.
#pragma once

#include "console/fault_sink.h"

namespace nimbrel {

// Stores `value` into a real, rounded to single precision; raises error 6 at
// `location` when it is not a finite real (the trap then returns to the main
// menu).
float StoreReal(FaultSink& faults, double value, Location location);

}  // namespace nimbrel
