/*
 * Builds the objects the whole run shares as locals, fills the forecast and calculator tables,
 * then stays in the menu loop until it returns.
 */
#include "shell/start_up.h"

#include "calculators/calculators.h"
#include "common/shared_screens.h"
#include "errors/error_trap.h"
#include "forecast/forecast.h"
#include "shell/introduction.h"
#include "shell/main_menu.h"
#include "shell/program_state.h"

namespace nimbrel {

void StartUp(Host& host, Printer& printer, FileSystem& files) {
  Console console(host);
  ErrorTrap trap(console);
  // The trap is built from the console, so it can only be attached afterwards.
  console.SetFaultSink(&trap);
  ProgramState state{Services{console, trap, printer, files}, {}, {}, {}};

  console.ClearScreen();
  TitleFrame(console);
  Introduction(console);
  LoadForecastData(state.forecast);
  LoadHumidityTable(state.calculators);
  MainMenuTop(state);
  console.Present();
}

}  // namespace nimbrel
