// Everything a screen test needs: the scripted host, a console on it, the
// real error trap, files in memory and a recording printer.
#pragma once

#include "common/services.h"
#include "console/console.h"
#include "errors/error_trap.h"
#include "support/memory_files.h"
#include "support/recording_printer.h"
#include "support/scripted_host.h"

namespace nimbrel::testing {

struct TestRig {
  TestRig() { console.SetFaultSink(&trap); }

  // The console's live screen model.
  const Screen& screen() const { return console.screen(); }

  ScriptedHost host;
  Console console{host};
  ErrorTrap trap{console};
  MemoryFiles files;
  RecordingPrinter printer;
  Services services{console, trap, printer, files};
};

}  // namespace nimbrel::testing
