// The one handler of the program's numbered errors: it shows the error
// screen, then lets the failed step be skipped or abandons the command for
// the main menu, as the error table decides.
#pragma once

#include "console/console.h"
#include "console/fault_sink.h"

namespace nimbrel {

class ErrorTrap final : public FaultSink {
 public:
  explicit ErrorTrap(Console& console) : console_(console) {}
  void Raise(ErrorCode code, Location location) override;

 private:
  Console& console_;
};

}  // namespace nimbrel
