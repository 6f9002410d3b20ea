#include "diary/listings.h"

#include <string>

#include "common/printed_copy.h"
#include "common/shared_screens.h"
#include "console/colors.h"
#include "console/end_request.h"
#include "console/line_conversion.h"
#include "diary/listing_line.h"
#include "diary/listing_reader.h"
#include "diary/locations.h"

namespace nimbrel {

namespace {

constexpr int kLinesPerPage = 19;
constexpr std::string_view kPrintQuestion = "Print a copy, y/N : ";

// Which records a listing shows: those whose `field` is `wanted` (case of a
// to z aside), or every record when there is no field.
struct Filter {
  const std::string DiaryRecord::*field;
  std::string_view wanted;

  bool Shows(const DiaryRecord& record) const {
    return field == nullptr || SameTextAnyCase(record.*field, wanted);
  }
};

struct Search {
  std::string_view title;     // row 11, column 25
  std::string_view question;  // row 14, column 25
  std::string DiaryRecord::*field;
};

constexpr Search kMonthSearch = {" Display by month", "Month (1 - 12) : ", &DiaryRecord::month};
constexpr Search kYearSearch = {"  Display by Year", "Year to find, 19-", &DiaryRecord::year};

// The header and the empty row that start every page.
void PageTop(Console& console) {
  console.PrintText(kListingHeader, Ending::kNewLine);
  PrintBlankRows(console, 1);
}

// Asks the listings' print question at the given place; true for a copy.
bool AsksForCopy(Console& console, DiaryState& state, int row, int column) {
  console.MoveCursor(row, column);
  state.listing_print_choice = console.PromptInput<std::string>(kPrintQuestion);
  return state.listing_print_choice == "y" || state.listing_print_choice == "Y";
}

// The screen lines of one listing, counted for the page pauses, and the
// printed copy they also go to when one was asked for.
class ListingOutput {
 public:
  ListingOutput(Services& services, bool printed)
      : console_(services.console),
        copy_(services.printer, services.faults, printed, location::kListingPrintBegin) {
    PageTop(console_);
    copy_.Line(kListingHeader, location::kListingPrintHeader);
    copy_.Line("", location::kListingPrintHeader);
  }

  void Show(const DiaryRecord& record) {
    FormatListingLine(record, line_);
    console_.MoveCursor(console_.screen().row(), 2);
    console_.PrintText(line_, Ending::kNewLine);
    copy_.Line(" " + line_, location::kListingPrintLine);
    ++lines_shown_;
    if (lines_shown_ == kLinesPerPage) {
      ListingPause(console_);
      PrintBlankRows(console_, 1);
      PageTop(console_);
      lines_shown_ = 0;
    }
  }

  // After the last record: the copy's footer.
  void EndCopy() { copy_.Footer(location::kListingPrintFooter); }

  // Hands the copy to the printer once the screen shows all there is to
  // see, since its spooler may take a while. False when the printer failed
  // and the error trap let the listing go on.
  bool HandOverCopy() {
    if (!copy_.wanted()) return true;
    console_.Present();
    return copy_.Finish(location::kListingPrintFinish);
  }

 private:
  Console& console_;
  OptionalCopy copy_;
  std::string line_;
  int lines_shown_ = 0;
};

// Reads the whole file through the current record and shows what `filter`
// lets through; true when at least one line was shown. A request to end the
// program is looked at for every record, however long the file.
bool ListRecords(ListingReader& diary, DiaryRecord& record, const Filter& filter,
                 ListingOutput& output) {
  bool match_found = false;
  for (EndIfRequested(); diary.Next(record); EndIfRequested()) {
    if (!filter.Shows(record)) continue;
    match_found = true;
    output.Show(record);
  }
  output.EndCopy();
  return match_found;
}

void MenuPromptText(Console& console) {
  console.SetColor(color::kBlack);
  PrintBlankRows(console, 1);
  console.PrintText(" Press any key for menu...", Ending::kNewLine);
}

// The prompt stands under the whole listing before the copy goes to the
// printer, so a key pressed while the spooler takes it answers the prompt
// it was pressed at. A printer fault's error screen takes the screen; the
// prompt is written again under it.
void MenuPrompt(Console& console, ListingOutput& output) {
  MenuPromptText(console);
  if (!output.HandOverCopy()) MenuPromptText(console);
  console.WaitAnyKey();
  console.SetColor(color::kBlue);
}

void DrawSearchScreen(Console& console, const Search& search) {
  console.ClearScreen();
  TitleFrame(console);
  console.MoveCursor(11, 25);
  console.PrintText(search.title, Ending::kNewLine);
  console.MoveCursor(12, 25);
  console.PrintText("(Enter 'Q' to quit)", Ending::kNewLine);
}

// One search: false when the user answered Q.
bool SearchOnce(Services& services, DiaryState& state, const Search& search) {
  Console& console = services.console;
  ListingReader diary(services.files, services.faults);
  DrawSearchScreen(console, search);
  console.MoveCursor(14, 25);
  state.search_text = console.PromptInput<std::string>(search.question);
  if (state.search_text == "Q" || state.search_text == "q") return false;
  // On the row after the accepted answer: row 15, or lower when the answer
  // was refused and asked again.
  const bool printed = AsksForCopy(console, state, console.screen().row(), 25);
  ListingOutput output(services, printed);
  const Filter filter{search.field, state.search_text};
  if (!ListRecords(diary, state.record, filter, output)) {
    console.MoveCursor(console.screen().row(), 25);
    console.PrintText("No match found for ", Ending::kStay);
    console.PrintText(state.search_text, Ending::kNewLine);
  }
  MenuPrompt(console, output);
  return true;
}

void SearchUntilQuit(Services& services, DiaryState& state, const Search& search) {
  while (SearchOnce(services, state, search)) {
  }
  state.search_text.clear();
}

}  // namespace

void MonthListing(Services& services, DiaryState& state) {
  SearchUntilQuit(services, state, kMonthSearch);
}

void YearListing(Services& services, DiaryState& state) {
  SearchUntilQuit(services, state, kYearSearch);
}

// The print question is asked on the diary menu, right under its box, once
// the file is known to be there.
void FullListing(Services& services, DiaryState& state) {
  Console& console = services.console;
  ListingReader diary(services.files, services.faults);
  const bool printed = AsksForCopy(console, state, 21, 30);
  console.ClearScreen();
  TitleFrame(console);
  PrintBlankRows(console, 1);
  ListingOutput output(services, printed);
  ListRecords(diary, state.record, Filter{nullptr, {}}, output);
  MenuPrompt(console, output);
  state.search_text.clear();
}

void ListingPause(Console& console) {
  console.SetColor(color::kBlack);
  PrintBlankRows(console, 1);
  console.PrintText("  Press any key for more...", Ending::kNewLine);
  console.WaitAnyKey();
  console.SetColor(color::kBlue);
  PrintBlankRows(console, 1);
}

}  // namespace nimbrel
