/*
 * Prints the boxed table of state records from top border to bottom border, stopping twice for a
 * key on the way. The rows come from the record_table functions, and the records are cut into
 * three spans at fixed indexes. The screen is not cleared between parts, and the headings are
 * printed once only.
 */
#include <span>

#include "common/shared_screens.h"
#include "console/colors.h"
#include "reference/record_table.h"
#include "reference/reference.h"

namespace nimbrel {

namespace {

// The table scrolls by in three parts: Alabama to Iowa, Kansas to North
// Dakota, Ohio to Wyoming.
constexpr std::size_t kFirstPartEnd = 16;
// Both ends are one past the last index of their part: records 0 to 15, then 16 to 34, then 35
// onward. The table must hold at least 35 records for the spans to be valid, and a record inserted
// in an earlier part moves the names across these cuts.
constexpr std::size_t kSecondPartEnd = 35;

// Sets no colour, so the rows take the one in force, which RecordTemperatures and MorePrompt leave
// blue.
void PrintEntries(Console& console, std::span<const StateRecord> records) {
  for (const StateRecord& record : records) console.PrintText(RecordRow(record), Ending::kNewLine);
}

// Breaks the table without closing its box. Black is for the prompt only; blue has to be back
// before returning because the next rows rely on it.
void MorePrompt(Console& console) {
  console.SetColor(color::kBlack);
  console.PrintText("", Ending::kNewLine);
  console.PrintText("  more...", Ending::kNewLine);
  console.WaitAnyKey();
  console.PrintText("", Ending::kNewLine);
  console.SetColor(color::kBlue);
  console.PrintText("", Ending::kNewLine);
}

}  // namespace

void RecordTemperatures(Services& services) {
  Console& console = services.console;
  const std::span<const StateRecord> records(kStateRecords);
  console.SetColor(color::kBlue);
  console.PrintText("", Ending::kNewLine);
  console.PrintText(RecordTopBorder(), Ending::kNewLine);
  console.PrintText(RecordTitleRow(), Ending::kNewLine);
  console.PrintText(RecordBlankBoxRow(), Ending::kNewLine);
  console.PrintText(RecordHeaderRow(), Ending::kNewLine);
  console.PrintText(RecordUnderlineRow(), Ending::kNewLine);
  // Six rows stand above these 16, and MorePrompt adds a blank row and its text, so the first stop
  // uses 24 rows.
  PrintEntries(console, records.first(kFirstPartEnd));
  MorePrompt(console);
  PrintEntries(console, records.subspan(kFirstPartEnd, kSecondPartEnd - kFirstPartEnd));
  MorePrompt(console);
  // Takes whatever is left, so records added at the end of the table are printed without a change
  // here.
  PrintEntries(console, records.subspan(kSecondPartEnd));
  console.PrintText(RecordBlankBoxRow(), Ending::kNewLine);
  console.PrintText(RecordBottomBorder(), Ending::kNewLine);
  ClosingPrompt(console, color::kBlack, "  Press any key for menu...");
}

}  // namespace nimbrel
