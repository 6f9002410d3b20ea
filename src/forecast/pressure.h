// The barometer reading in millibars, and the pressure band it falls in.
#pragma once

#include "console/fault_sink.h"

namespace nimbrel {

// The reading in inches of mercury times the conversion factor, both in single
// precision, stored as a whole number (halves to the even neighbour).
int Millibars(FaultSink& faults, float inches_of_mercury);

// A pressure in hectopascals (millibars) as inches of mercury, by the same
// factor, in single precision.
float InchesOfMercury(float hectopascals);

// Band 1 (high pressure) to 4 (low pressure).
int PressureBand(int millibars);

}  // namespace nimbrel
