// Screen routines that many commands share: the title banner, the blank rows,
// the way back to the menu and the notices that refuse an answer.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "console/console.h"

namespace nimbrel {

// The six-row banner on a white screen; leaves blue on white current and the
// cursor pending at the end of row 6.
void TitleFrame(Console& console);
// One line written item after item, each placed by the text flow, then
// ended: how the report and the calculators write their result lines.
void PrintItems(Console& console, std::span<const std::string> items);
// After a blank row, `prompt` in `prompt_color` and a key wait: how a page
// breaks and how a screen of text ends.
void PromptForKey(Console& console, int prompt_color, std::string_view prompt);
// The same as a screen's last step, leaving blue current for the next.
void ClosingPrompt(Console& console, int prompt_color, std::string_view prompt);
// The end of the forecast and of four calculators: the prompt on row 22 and a
// key wait. The caller then returns, and the main loop shows the menu.
void ReturnToMenuPrompt(Console& console);
// The words of that prompt alone, without its key wait.
void ReturnToMenuPromptText(Console& console);
// When a refusal's bell sounds: once its text is shown, or first, on the
// screen as the refused answer left it.
enum class BellAt { kAfterText, kBeforeText };
// A refused answer: `text` ending its row, then `blank_rows_after` blank rows,
// the bell (or the bell first), and a pause of up to two seconds that a key
// ends (the key stays queued); the caller then asks again. The text stands
// where the text flow puts it from the cursor, in the current colours.
void RefusedAnswerNotice(Console& console, std::string_view text, BellAt bell = BellAt::kAfterText,
                         int blank_rows_after = 0);
// The refusal of a key or number that is not one of the offered choices: the
// red notice line at the cursor. Red stays current.
void InvalidChoiceNotice(Console& console);
// The same for a menu that acts on single keys: the pause ends at once for
// a key the menu `takes`, and drops every other key typed meanwhile, so
// refused keys typed ahead never stack up notices.
void InvalidChoiceNotice(Console& console, const Console::KeyFilter& takes);

}  // namespace nimbrel
