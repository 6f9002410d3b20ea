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

// The introduction first, then the screen after each step of the tour:
// the menu, a refused key and the menu back, every reference screen and
// its pages, a calculator with its typed keys, the forecast's questions, the
// diary menu and the pages of a listing. Throws when a screen is not the
// one the tour expects.
std::vector<ProgramScreen> TourScreens();

}  // namespace nimbrel::bench
