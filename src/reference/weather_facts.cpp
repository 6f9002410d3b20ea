/*
 * Shows the weather facts as four pages with a key wait between them. Page texts go through
 * PrintTexts, which pads their inner rows, while the diagram's rows go through ShadedRow. Colour
 * is shared state: Heading and PageBreak both leave blue set, and the text and the diagram print
 * in whatever is current.
 */
#include "common/shared_screens.h"
#include "console/colors.h"
#include "reference/flowed_text.h"
#include "reference/page_break.h"
#include "reference/reference.h"
#include "reference/shade_art.h"
#include "reference/weather_facts_text.h"

namespace nimbrel {

namespace {

constexpr std::string_view kMorePrompt = "  Press any key for more...";

// On a cleared screen the heading stands on row 2 and its underline on row 3; two more blank rows
// put the first fact on row 6. Blue is set at the end for the page text that follows.
void Heading(Console& console) {
  console.SetColor(color::kMagenta);
  PrintBlankRows(console, 1);
  console.PrintText(kFactsHeading, Ending::kNewLine);
  console.SetColor(color::kLightBlue);
  console.PrintText(kFactsHeadingUnderline, Ending::kNewLine);
  PrintBlankRows(console, 2);
  console.SetColor(color::kBlue);
}

// The rows are printed one by one without padding, so each relies on its own line ending. The
// blank row after them keeps the drawing apart from the prompt.
void Diagram(Console& console) {
  for (std::string_view row : kAdiabaticDiagram) {
    console.PrintText(ShadedRow(row), Ending::kNewLine);
  }
  PrintBlankRows(console, 1);
}

}  // namespace

void WeatherFacts(Services& services) {
  Console& console = services.console;
  Heading(console);
  PrintTexts(console, kFactsPage1);
  PageBreak(console, color::kMagenta, kMorePrompt);
  PrintTexts(console, kFactsPage2);
  // Page 2 ends with an empty text, which prints as the blank row above the diagram. Five rows of
  // text from row 2 and 13 of drawing reach row 19.
  Diagram(console);
  PageBreak(console, color::kMagenta, kMorePrompt);
  PrintTexts(console, kFactsPage3);
  PageBreak(console, color::kMagenta, kMorePrompt);
  PrintTexts(console, kFactsPage4);
  // The last page ends with ClosingPrompt instead of PageBreak, since no further page needs a
  // fresh screen.
  ClosingPrompt(console, color::kMagenta, "  Press any key for menu...");
}

}  // namespace nimbrel
