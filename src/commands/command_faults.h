// The error trap's part in a command, which has no error screens: a
// computation that overflows is abandoned, and a printer's failure becomes
// a message, going on where the screen would go on.
#pragma once

#include <string>

#include "commands/command_host.h"
#include "common/exit_status.h"
#include "console/fault_sink.h"

namespace nimbrel {

// Thrown when a step fails in a way the screen would abandon the command for.
struct CommandAbandoned {
  ErrorCode code;
};

// Every error abandons the computation: for the calculators only an
// overflow (error 6) can arise.
class AbandoningFaults final : public FaultSink {
 public:
  void Raise(ErrorCode code, Location location) override;
};

// A printer's failure, in the words of its error screen, fails the command;
// where the screen goes on after it (a device fault), so does the command.
// Only the first failure is said; the status is the one it came to.
class CommandPrinterFaults final : public FaultSink {
 public:
  explicit CommandPrinterFaults(CommandHost& host) : host_(host) {}
  void Raise(ErrorCode code, Location location) override;
  int status() const { return status_; }

 private:
  CommandHost& host_;
  int status_ = kDoneStatus;
};

}  // namespace nimbrel
