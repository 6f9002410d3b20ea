/*
 * Draws the title banner, result lines, key prompts and refusal notices on the console it is
 * handed, keeping no state of its own. The console's current colour and cursor carry over from one
 * call to the next, so what a routine leaves behind matters: the banner and the closing prompts
 * leave blue, PromptForKey its prompt colour and an invalid choice red. The refusals share
 * RefusalLine for text, blank rows and bell, and differ in how they pause.
 */
#include "common/shared_screens.h"

#include <string>

#include "common/version.h"
#include "console/colors.h"
#include "console/glyphs.h"

namespace nimbrel {

namespace {

// One corner, 78 bars and the other corner make 80 columns, a full row.
std::string BoxEdge(char left, char right) {
  return left + std::string(78, glyph::kDoubleHorizontal) + right;
}

// A banner row: the side bars in blue and, from `column`, a line in brown.
void BannerRow(Console& console, int column, std::string_view words) {
  // Blue must be current on entry, and it is set again before the right bar so that the next row
  // also starts in it. No new line is printed: the bar in column 80 fills the row, and the text
  // flow goes on below.
  console.PrintText(std::string(1, glyph::kDoubleVertical), Ending::kStay);
  console.TabTo(column);
  console.SetColor(color::kBrown);
  console.PrintText(words, Ending::kStay);
  console.SetColor(color::kBlue);
  console.TabTo(80);
  console.PrintText(std::string(1, glyph::kDoubleVertical), Ending::kStay);
}

}  // namespace

void TitleFrame(Console& console) {
  console.SetColor(color::kBlue, color::kWhite, color::kGrey);
  console.ClearScreen();
  console.PrintText(BoxEdge(glyph::kDoubleTopLeft, glyph::kDoubleTopRight), Ending::kStay);
  BannerRow(console, 2, "");
  BannerRow(console, 16, NIMBREL_TITLE);
  BannerRow(console, 18, "Forecasts, calculators and a diary for home weather watchers");
  BannerRow(console, 2, "");
  console.PrintText(BoxEdge(glyph::kDoubleBottomLeft, glyph::kDoubleBottomRight), Ending::kStay);
}

void PrintItems(Console& console, std::span<const std::string> items) {
  for (const std::string& item : items) console.PrintText(item, Ending::kStay);
  // With no items this still ends the current line.
  console.PrintText("", Ending::kNewLine);
}

void PromptForKey(Console& console, int prompt_color, std::string_view prompt) {
  console.SetColor(prompt_color);
  PrintBlankRows(console, 1);
  console.PrintText(prompt, Ending::kNewLine);
  console.WaitAnyKey();
}

void ClosingPrompt(Console& console, int prompt_color, std::string_view prompt) {
  PromptForKey(console, prompt_color, prompt);
  console.SetColor(color::kBlue);
}

// Leaves black current; ReturnToMenuPrompt sets blue again after the key. The cursor is moved to a
// fixed row and column, so the prompt does not depend on how much was printed before.
void ReturnToMenuPromptText(Console& console) {
  console.PrintText("", Ending::kNewLine);
  console.SetColor(color::kBlack);
  console.MoveCursor(22, 18);
  console.PrintText("  Press any key to return to menu...", Ending::kNewLine);
}

void ReturnToMenuPrompt(Console& console) {
  ReturnToMenuPromptText(console);
  console.WaitAnyKey();
  console.SetColor(color::kBlue);
}

namespace {

constexpr std::string_view kChooseAnOption =
    "                    Choose one of the available options.";
constexpr int kRefusalSeconds = 2;  // how long a refusal stays before the question comes back

// A refusal's text ending its row, the blank rows under it, and the bell
// before or after them.
void RefusalLine(Console& console, std::string_view text, BellAt bell, int blank_rows_after) {
  if (bell == BellAt::kBeforeText) console.Beep();
  console.PrintText(text, Ending::kNewLine);
  PrintBlankRows(console, blank_rows_after);
  if (bell == BellAt::kAfterText) console.Beep();
}

}  // namespace

void RefusedAnswerNotice(Console& console, std::string_view text, BellAt bell,
                         int blank_rows_after) {
  RefusalLine(console, text, bell, blank_rows_after);
  console.Pause(kRefusalSeconds);
}

void InvalidChoiceNotice(Console& console) {
  console.SetColor(color::kRed);
  RefusedAnswerNotice(console, kChooseAnOption, BellAt::kBeforeText);
}

void InvalidChoiceNotice(Console& console, const Console::KeyFilter& takes) {
  console.SetColor(color::kRed);
  RefusalLine(console, kChooseAnOption, BellAt::kBeforeText, 0);
  console.PauseForTakenKey(kRefusalSeconds, takes);
}

}  // namespace nimbrel
