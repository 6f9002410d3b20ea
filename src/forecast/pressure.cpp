#include "forecast/pressure.h"

#include <algorithm>
#include <climits>
#include <iterator>

#include "console/unit_conversions.h"
#include "console/whole_number.h"
#include "forecast/locations.h"

namespace nimbrel {

namespace {

struct BandFloor {
  int at_least;  // the lowest millibar value of the band
  int band;
};

// Tried from the top; the first floor the value reaches picks the band.
constexpr BandFloor kBandFloors[] = {
    {1023, 1},
    {1016, 2},
    {1009, 3},
    {INT_MIN, 4},
};

}  // namespace

int Millibars(FaultSink& faults, float inches_of_mercury) {
  const float millibars = inches_of_mercury * kForecastScreenMillibarsPerInch;
  return StoreWhole(faults, millibars, location::kMillibars);
}

int PressureBand(int millibars) {
  return std::find_if(std::begin(kBandFloors), std::end(kBandFloors),
                      [millibars](const BandFloor& floor) { return millibars >= floor.at_least; })
      ->band;
}

}  // namespace nimbrel
