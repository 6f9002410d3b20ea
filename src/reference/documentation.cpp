#include <span>

#include "common/shared_screens.h"
#include "console/colors.h"
#include "reference/documentation_text.h"
#include "reference/flowed_text.h"
#include "reference/reference.h"

namespace nimbrel {

namespace {

// The prompt in black, then a fresh screen whose text starts on row 2 in blue.
// It ends the last page too.
void PageBreak(Console& console) {
  console.SetColor(color::kBlack);
  PrintBlankRows(console, 1);
  console.PrintText(" Press any key for more...", Ending::kNewLine);
  console.WaitAnyKey();
  PrintBlankRows(console, 1);
  console.ClearScreen();
  PrintBlankRows(console, 1);
  console.SetColor(color::kBlue);
}

constexpr std::span<const std::string_view> kPages[] = {
    kAboutPage, kRevisionPage1, kRevisionPage2, kRevisionPage3, kFutureIdeasPage,
};

}  // namespace

void Documentation(Services& services) {
  Console& console = services.console;
  console.SetColor(color::kBlue);
  for (std::span<const std::string_view> page : kPages) {
    PrintTexts(console, page);
    PageBreak(console);
  }
}

}  // namespace nimbrel
