// Where a failing step reports its numbered error. The error trap is the one
// implementation; the console and the subsystems only report.
#pragma once

#include "console/error_codes.h"
#include "console/location.h"

namespace nimbrel {

class FaultSink {
 public:
  virtual ~FaultSink() = default;
  // Reports error `code` at the program step `location`.
  // Returns when the step is to be skipped and the operation goes on;
  // otherwise throws ReturnToMainMenu.
  virtual void Raise(ErrorCode code, Location location) = 0;
};

// Unwinds the command under way back to the main menu.
struct ReturnToMainMenu {};

}  // namespace nimbrel
