/*
 * Two sinks turn a raised error into a command's ending: one throws at every error, the other
 * reports the first failure and throws only where the error's entry decides for the main menu.
 */
#include "commands/command_faults.h"

#include "commands/command_steps.h"
#include "errors/error_table.h"

namespace nimbrel {

void AbandoningFaults::Raise(ErrorCode code, Location) {
  throw CommandAbandoned{code};
}

void CommandPrinterFaults::Raise(ErrorCode code, Location) {
  const ErrorEntry& entry = LookUpError(code);
  const std::size_t start = entry.message.find_first_not_of(' ');
  if (status_ == kDoneStatus)
    status_ = Failed(host_, "lp: " + std::string(entry.message.substr(start)));
  if (entry.decision == Decision::kMainMenu) throw CommandAbandoned{entry.code};
}

}  // namespace nimbrel
