#include "common/shared_screens.h"

#include <string>

#include "common/version.h"
#include "console/colors.h"
#include "console/glyphs.h"

namespace nimbrel {

namespace {

std::string BoxEdge(char left, char right) {
  return left + std::string(78, glyph::kDoubleHorizontal) + right;
}

// A banner row: the side bars in blue and, from `column`, a line in brown.
void BannerRow(Console& console, int column, std::string_view words) {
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

void PrintBlankRows(Console& console, int count) {
  for (int row = 0; row < count; ++row) console.PrintText("", Ending::kNewLine);
}

void PrintItems(Console& console, std::span<const std::string> items) {
  for (const std::string& item : items) console.PrintText(item, Ending::kStay);
  console.PrintText("", Ending::kNewLine);
}

void ReturnToMenuPrompt(Console& console) {
  console.PrintText("", Ending::kNewLine);
  console.SetColor(color::kBlack);
  console.MoveCursor(22, 18);
  console.PrintText("  Press any key to return to menu...", Ending::kNewLine);
  console.WaitAnyKey();
  console.SetColor(color::kBlue);
}

namespace {

void InvalidChoiceLine(Console& console) {
  console.Beep();
  console.SetColor(color::kRed);
  console.PrintText("                    Choose one of the available options.", Ending::kNewLine);
}

}  // namespace

void InvalidChoiceNotice(Console& console) {
  InvalidChoiceLine(console);
  console.Pause(2);
}

void InvalidChoiceNotice(Console& console, const Console::KeyFilter& takes) {
  InvalidChoiceLine(console);
  console.PauseForTakenKey(2, takes);
}

}  // namespace nimbrel
