/*
 * Leaves the thanks on row 2 of a cleared screen and moves the cursor down to row 11. The colours
 * are set before clearing so that the whole screen turns black.
 */
#include "shell/farewell.h"

#include "common/shared_screens.h"
#include "console/colors.h"

namespace nimbrel {

void Farewell(Console& console) {
  console.SetColor(color::kCyan, color::kBlack, color::kBlack);
  console.ClearScreen();
  console.PrintText("", Ending::kNewLine);
  console.PrintText(" Thank you for using Nimbrel!", Ending::kNewLine);
  PrintBlankRows(console, 8);  // rows 3 to 10
}

}  // namespace nimbrel
