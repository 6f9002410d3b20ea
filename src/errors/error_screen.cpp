/*
 * Draws the screen for an error and holds the program there until a key is pressed. ErrorScreen
 * looks up the code's entry, and the entry's screen kind chooses between nothing, the fixed
 * file-not-found rows and the general rows with message, location and advice. HeadingRows clears
 * the screen, so it has to run before the other rows are printed.
 */
#include "errors/error_screen.h"

#include <span>
#include <string_view>

#include "errors/error_table.h"

namespace nimbrel {

namespace {

constexpr std::string_view kFileNotFoundRows[] = {
    "  File not found...you're missing one of the support files for this program.",
    "It could be WEATHER.DAT which holds your own weather data that you enter in.",
    "If so, choose option number 1 to enter weather stats.",
    "",
    "  Press any key to continue...",
};

constexpr std::string_view kAdviceRows[] = {
    "  If you cannot determine why the program errored out, please",
    "  report it as the README file that came with this program explains,",
    "  and tell what you were doing: describe the conditions that led",
    "  up to this error.  Note the error number, and the line number ",
    "  of the above error.  I want to prevent this from happening again",
    "  so your help is much appreciated.  Thank You.",
};

void PrintRows(Console& console, std::span<const std::string_view> rows) {
  for (std::string_view row : rows) console.PrintText(row, Ending::kNewLine);
}

void HeadingRows(Console& console, ErrorCode code) {
  console.ClearScreen();
  console.PrintText("", Ending::kNewLine);
  console.PrintText("  ********  ERROR #", Ending::kStay);
  console.PrintNumber(code.number, Ending::kStay);
  console.PrintText("  ********", Ending::kNewLine);
  console.PrintText("", Ending::kNewLine);
}

void GeneralRows(Console& console, const ErrorEntry& entry, Location location) {
  // Without a message its blank row is left out too, and the location line follows the heading
  // directly.
  if (!entry.message.empty()) {
    console.PrintText("", Ending::kNewLine);
    console.PrintText(entry.message, Ending::kNewLine);
  }
  console.PrintText("  and it's in line number", Ending::kStay);
  console.PrintNumber(location.number, Ending::kNewLine);
  console.PrintText("", Ending::kNewLine);
  PrintRows(console, kAdviceRows);
  PrintBlankRows(console, 4);
  // No new line follows the prompt, so the cursor stays behind it while the program waits.
  console.PrintText("Press any key to resume with program. ", Ending::kStay);
}

}  // namespace

void ErrorScreen(Console& console, ErrorCode code, Location location) {
  const ErrorEntry& entry = LookUpError(code);
  // This return comes before the screen is cleared: an error such as kOutOfData leaves the display
  // as it was and waits for no key.
  if (entry.screen == ScreenKind::kNone) return;
  // The number shown is the code passed in, not entry.code, because a code without a row of its
  // own gets a shared entry whose code is 0.
  HeadingRows(console, code);
  if (entry.screen == ScreenKind::kFileNotFound) {
    PrintRows(console, kFileNotFoundRows);
  } else {
    GeneralRows(console, entry, location);
  }
  // Keys typed while the failed step ran were meant for what came before:
  // the screen waits for a key pressed once it can be read.
  console.DiscardTypedAhead();
  console.WaitAnyKey();
}

}  // namespace nimbrel
