// The error trap's part in a command, which has no error screens: a
// computation that overflows is abandoned, and a printer's failure becomes
// a message, going on where the screen would go on.
#pragma once

#include <string>

#include "commands/command_run.h"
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
class CommandPrinterFaults final : public FaultSink {
 public:
  explicit CommandPrinterFaults(CommandRun& run) : run_(run) {}
  void Raise(ErrorCode code, Location location) override;

 private:
  CommandRun& run_;
};

}  // namespace nimbrel
