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
constexpr std::size_t kSecondPartEnd = 35;

void PrintRow(Console& console, std::string_view row) {
  console.PrintText(row, Ending::kNewLine);
}

void PrintEntries(Console& console, std::span<const StateRecord> records) {
  for (const StateRecord& record : records) PrintRow(console, RecordRow(record));
}

void MorePrompt(Console& console) {
  console.SetColor(color::kBlack);
  PrintRow(console, "");
  PrintRow(console, "  more...");
  WaitAnyKey(console);
  PrintRow(console, "");
  console.SetColor(color::kBlue);
  PrintRow(console, "");
}

}  // namespace

void RecordTemperatures(Services& services) {
  Console& console = services.console;
  const std::span<const StateRecord> records(kStateRecords);
  console.SetColor(color::kBlue);
  PrintRow(console, "");
  PrintRow(console, RecordTopBorder());
  PrintRow(console, RecordTitleRow());
  PrintRow(console, RecordBlankBoxRow());
  PrintRow(console, RecordHeaderRow());
  PrintRow(console, RecordUnderlineRow());
  PrintEntries(console, records.first(kFirstPartEnd));
  MorePrompt(console);
  PrintEntries(console, records.subspan(kFirstPartEnd, kSecondPartEnd - kFirstPartEnd));
  MorePrompt(console);
  PrintEntries(console, records.subspan(kSecondPartEnd));
  PrintRow(console, RecordBlankBoxRow());
  PrintRow(console, RecordBottomBorder());
  console.SetColor(color::kBlack);
  PrintRow(console, "");
  PrintRow(console, "  Press any key for menu...");
  WaitAnyKey(console);
  console.SetColor(color::kBlue);
}

}  // namespace nimbrel
