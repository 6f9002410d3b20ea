/*
 * Shows the equipment guide: first the heading and drawing of the psychrometer, then the four text
 * pages, each closed by a page break. No break comes between the drawing and the first page, so
 * that text follows straight below the picture.
 */
#include <span>

#include "common/shared_screens.h"
#include "console/colors.h"
#include "reference/equipment_text.h"
#include "reference/flowed_text.h"
#include "reference/page_break.h"
#include "reference/psychrometer_drawing.h"
#include "reference/reference.h"

namespace nimbrel {

namespace {

constexpr std::string_view kMorePrompt = "  Press any key for more...";

// The order is the reading order, and the first page must stay first, as it explains the drawing
// above it. Spans let arrays of different lengths, here 1, 6, 3 and 4 texts, share one table.
constexpr std::span<const std::string_view> kPages[] = {kEquipmentPage1, kEquipmentPage2,
                                                        kEquipmentPage3, kEquipmentPage4};

// The heading and the first scale row keep the colour the menu left (black).
void DrawPsychrometer(Console& console) {
  PrintBlankRows(console, 1);
  console.PrintText(kPsychrometerHeading, Ending::kNewLine);
  PrintBlankRows(console, 2);
  for (const Stroke& stroke : PsychrometerStrokes()) {
    // A stroke without a colour keeps the one set by the stroke before it, so the strokes must be
    // printed in their order; moving one can recolour those after it.
    if (stroke.color) console.SetColor(*stroke.color);
    // The ending comes from the stroke, not the loop, so the drawing's own data decides where its
    // rows end.
    console.PrintText(stroke.text, stroke.ending);
  }
  PrintBlankRows(console, 1);
}

}  // namespace

void EquipmentGuide(Services& services) {
  Console& console = services.console;
  // The colour of the last coloured stroke is not reset here before the first page is printed.
  DrawPsychrometer(console);
  for (std::span<const std::string_view> page : kPages) {
    PrintTexts(console, page);
    PageBreak(console, color::kBlack, kMorePrompt);  // after the last page too
  }
}

}  // namespace nimbrel
