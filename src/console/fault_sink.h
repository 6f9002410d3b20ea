// Where a failing step reports its numbered error. The error trap is the one
// implementation; the console and the subsystems only report.
#pragma once

namespace nimbrel {

class FaultSink {
 public:
  virtual ~FaultSink() = default;
  // Reports error `code` at the program step `location` (a stable number).
  // Returns when the step is to be skipped and the operation goes on;
  // otherwise throws ReturnToMainMenu.
  virtual void Raise(int code, int location) = 0;
};

// Unwinds the command under way back to the main menu.
struct ReturnToMainMenu {};

}  // namespace nimbrel
