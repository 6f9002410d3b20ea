#include "common/shared_screens.h"
#include "console/colors.h"
#include "reference/equipment_text.h"
#include "reference/flowed_text.h"
#include "reference/psychrometer_drawing.h"
#include "reference/reference.h"

namespace nimbrel {

namespace {

// The prompt in black, then a fresh screen whose text starts on row 2 in blue.
void PageBreak(Console& console) {
  console.SetColor(color::kBlack);
  PrintBlankRows(console, 1);
  console.PrintText("  Press any key for more...", Ending::kNewLine);
  console.WaitAnyKey();
  console.ClearScreen();
  PrintBlankRows(console, 1);
  console.SetColor(color::kBlue);
}

// The heading and the first scale row keep the colour the menu left (black).
void DrawPsychrometer(Console& console) {
  PrintBlankRows(console, 1);
  console.PrintText(kPsychrometerHeading, Ending::kNewLine);
  PrintBlankRows(console, 2);
  for (const Stroke& stroke : PsychrometerStrokes()) {
    if (stroke.color) console.SetColor(*stroke.color);
    console.PrintText(stroke.text, stroke.ending);
  }
  PrintBlankRows(console, 1);
}

}  // namespace

void EquipmentGuide(Services& services) {
  Console& console = services.console;
  DrawPsychrometer(console);
  PrintTexts(console, kEquipmentPage1);
  PageBreak(console);
  PrintTexts(console, kEquipmentPage2);
  PageBreak(console);
  PrintTexts(console, kEquipmentPage3);
  PageBreak(console);
  PrintTexts(console, kEquipmentPage4);
  PageBreak(console);
}

}  // namespace nimbrel
