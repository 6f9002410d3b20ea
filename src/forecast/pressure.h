// The barometer reading in millibars, and the pressure band it falls in.
#pragma once

#include "console/fault_sink.h"

namespace nimbrel {

// The reading in inches of mercury times the screen's own factor, both in
// single precision, stored as a whole number (halves to the even neighbour).
int Millibars(FaultSink& faults, float inches_of_mercury);

// Band 1 (high pressure) to 4 (low pressure).
int PressureBand(int millibars);

}  // namespace nimbrel
