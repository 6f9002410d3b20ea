// The main loop: the banner, the menu, one key, and the command it names.
#pragma once

#include "console/console.h"
#include "shell/program_state.h"

namespace nimbrel {

// Runs the main loop until the user quits.
void MainMenuTop(ProgramState& state);
// The two columns of menu items under the banner; leaves black current and
// the cursor at row 22, column 1.
void DrawMainMenu(Console& console);
// Blanks the start of row 22 and waits for the menu key.
KeyCode MenuKeyWait(Console& console);

}  // namespace nimbrel
