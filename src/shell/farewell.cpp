#include "shell/farewell.h"

#include "console/colors.h"

namespace nimbrel {

void Farewell(Console& console) {
  console.SetColor(color::kCyan, color::kBlack, color::kBlack);
  console.ClearScreen();
  console.PrintText("", Ending::kNewLine);
  console.PrintText(" Thank you for using Nimbrel!", Ending::kNewLine);
  for (int row = 3; row <= 10; ++row) console.PrintText("", Ending::kNewLine);
}

}  // namespace nimbrel
