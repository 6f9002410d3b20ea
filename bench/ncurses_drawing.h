// ncurses, the usual screen optimiser, drawing the same screens: each
// screen's cells handed to it in turn and refreshed, into a pseudo-terminal
// of 80x25 named xterm-256color, as a program built on it would.
#pragma once

#include <string>
#include <vector>

#include "bench/program_screens.h"

namespace nimbrel::bench {

// The bytes ncurses sent for each screen, the first holding everything it
// sent from its start. Rows 1-24 are drawn; row 25 is left as it is. A
// shown cursor is put where the model has it; a hidden one is left where
// ncurses likes (leaveok), as the frame writer leaves it.
std::vector<std::string> NcursesBytes(const std::vector<ProgramScreen>& screens);

}  // namespace nimbrel::bench
