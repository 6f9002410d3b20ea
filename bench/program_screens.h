// The screens of a tour of the program, drawn through the scripted console:
// each as the terminal would show it at a wait, in order, named by what
// brought it.
#pragma once

#include <string>
#include <vector>

#include "console/screen.h"

namespace nimbrel::bench {

struct ProgramScreen {
  std::string what;
  Screen screen;
  bool cursor_visible;
  bool typed;  // the change to it is one character typed into a line input
};

// The introduction first, then the screen after each key of the screen
// tour. Throws when a screen is not the one the tour expects.
std::vector<ProgramScreen> TourScreens();

}  // namespace nimbrel::bench
