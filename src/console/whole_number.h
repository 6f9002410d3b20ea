// Whole numbers are 16-bit signed. Reals stored into them round to nearest,
// halves to the even neighbour; a value that does not fit is error 6.
#pragma once

#include <cstdint>
#include <optional>

#include "console/error_codes.h"
#include "console/fault_sink.h"

namespace nimbrel {

// The rounded value, or nothing when it does not fit 16 bits.
std::optional<std::int16_t> RoundToWhole(double value);

// Stores `value` into a whole number; raises error 6 at `location` when it
// does not fit (the trap then returns to the main menu).
std::int16_t StoreWhole(FaultSink& faults, double value, Location location);

}  // namespace nimbrel
