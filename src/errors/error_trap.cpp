#include "errors/error_trap.h"

#include "errors/error_screen.h"
#include "errors/error_table.h"

namespace nimbrel {

// Files and print jobs belong to the command that opened them and close as
// the command unwinds, so by the time a step is skipped or a command is
// abandoned no file is left open behind it; closing files before going on
// needs no further work here.
void ErrorTrap::Raise(ErrorCode code, Location location) {
  ErrorScreen(console_, code, location);
  if (LookUpError(code).decision == Decision::kMainMenu) throw ReturnToMainMenu{};
}

}  // namespace nimbrel
