// Screen routines that many commands share: the title banner, the blank rows,
// the way back to the menu and the refusal of a choice that is not offered.
#pragma once

#include <span>
#include <string>

#include "console/console.h"

namespace nimbrel {

// The six-row banner on a white screen; leaves blue on white current and the
// cursor pending at the end of row 6.
void TitleFrame(Console& console);
// Prints `count` blank rows; on a row left pending the first one only ends it.
void PrintBlankRows(Console& console, int count);
// One line written item after item, each placed by the text flow, then
// ended: how the report and the calculators write their result lines.
void PrintItems(Console& console, std::span<const std::string> items);
// The end of the forecast and of four calculators: the prompt on row 22 and a
// key wait. The caller then returns, and the main loop shows the menu.
void ReturnToMenuPrompt(Console& console);
// Beep, the red notice line and a pause of up to two seconds.
void InvalidChoiceNotice(Console& console);
// The same for a menu that acts on single keys: the pause ends at once for
// a key the menu `takes`, and drops every other key typed meanwhile, so
// refused keys typed ahead never stack up notices.
void InvalidChoiceNotice(Console& console, const Console::KeyFilter& takes);

}  // namespace nimbrel
