/*
 * Ends one page and opens the next. The screen is cleared only after the prompt's key, so the old
 * page stays readable, and blue is set last so that the next page does not inherit the prompt's
 * colour.
 */
#include "reference/page_break.h"

#include "common/shared_screens.h"
#include "console/colors.h"

namespace nimbrel {

void PageBreak(Console& console, int prompt_color, std::string_view prompt) {
  PromptForKey(console, prompt_color, prompt);
  console.ClearScreen();
  PrintBlankRows(console, 1);
  console.SetColor(color::kBlue);
}

}  // namespace nimbrel
