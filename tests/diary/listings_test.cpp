/*
 * Runs the listings by month, by year and in full with scripted keys on an in-memory diary, and
 * compares the screens, the printed copies and the DiaryState left behind. A test stores the
 * diary's bytes and types the keys before it calls the listing, because the call runs until it
 * returns, throws ReturnToMainMenu after an error screen, or finds no key left. One screen is kept
 * per key wait, so indexes into waits() follow from counting keys. The first tests pin down
 * FormatListingLine, with which many of the later expected rows are built.
 */
#include "diary/listings.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "common/printed_copy.h"
#include "console/line_conversion.h"
#include "diary/diary.h"
#include "diary/diary_samples.h"
#include "diary/listing_line.h"
#include "diary_file/record_line.h"
#include "support/recording_faults.h"
#include "support/screen_expect.h"
#include "support/screen_text.h"
#include "support/test_rig.h"

namespace nimbrel {
namespace {

using testing::Day;
using testing::DayFields;
using testing::FileOp;
using testing::kChristmas;
using testing::kSnowyDay;
using testing::kTitleFrameColours;
using testing::kTitleFrameRows;
using testing::Row;
using testing::ScreenIs;
using testing::ScriptExhausted;
using testing::StoredLine;
using testing::TestRig;

const std::string kName(kDiaryFileName);
// The header has its leading blank built in, while a record's line gets one put in front when it
// is shown or printed.
const std::string kHeaderRow = " Date       High   Low   Baro     Dry   Wet   Precip   Snow?";

// Twenty-four blanks put the text in column 25.
std::string At25(std::string_view text) {
  return std::string(24, ' ') + std::string(text);
}

std::string Trimmed(std::string text) {
  // For a text of nothing but blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the
  // whole text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// A record's row on the screen, as Row() shows it.
std::string ShownRow(const DiaryRecord& record) {
  std::string line;
  FormatListingLine(record, line);
  // The line starts in column 2, hence the blank in front. Row leaves out trailing blanks, so the
  // filled end of the last slot has to go as well.
  return Trimmed(" " + line);
}

// The day is not held to the calendar: the paging tests count to 40, which gives each line a
// number of its own. The year stays 93, as in kChristmas.
DiaryRecord DayOfMonth(std::string_view month, int day) {
  DiaryRecord record = Day(kChristmas);
  record.month = month;
  record.day = std::to_string(day);
  return record;
}

TEST(ListingLine, FieldsInFixedSlotsCutOrFilled) {
  struct Case {
    DayFields record;
    std::string_view line;
  };
  // The slots are 2 characters for month and day, 5 for the year, 6 for high, low, dry and wet, 8
  // for barometer and precipitation and 6 for snow. So 199345 is cut to 19934, and 100.25 fills
  // its slot and touches the 65.5 after it. High and low come first here, although dry and wet
  // stand before them in the file.
  const Case cases[] = {
      {kChristmas, "12-25-93    52    38    30.12    45    40     0.0     ---   "},
      {{"January", "125", "199345", "30.123456", "moot", "moot", "--", "--", " T", " Y"},
       "Ja-12-19934 --    --    30.12345 moot  moot    T       Y    "},
      {{"", "", "", "", "", "", "", "", "", ""},
       "  -  -                                                      "},
      {{"1", "9", "94", "29.80", "100.25", "65.5", "101", "-10", "12.345678", "yes sir"},
       "1 -9 -94    101   -10   29.80    100.2565.5   12.34567yes si"},
  };
  // Starts with text in it to show that FormatListingLine replaces the string and does not append,
  // so one string can serve for many lines.
  std::string line = "left over";
  for (const Case& c : cases) {
    FormatListingLine(Day(c.record), line);
    EXPECT_EQ(line, c.line);
  }
}

TEST(ListingLine, HeaderWordsStandAtTheirColumns) {
  EXPECT_EQ(kListingHeader, kHeaderRow);
  EXPECT_EQ(kListingHeader.size(), 60u);
  // The snow slot starts at index 54 of a record's line, which the blank in front moves to 55,
  // right under the word. Its five letters end the 60 columns.
  EXPECT_EQ(kListingHeader.find("Snow?"), 55u);
}

TEST(ListingLine, MatchingFoldsOnlyAToZ) {
  struct Case {
    std::string_view stored;
    std::string_view wanted;
    bool same;
  };
  // Apart from letter case the texts must agree in full: 1 is not 01, and a trailing blank counts.
  // Bracket and brace, like at sign and backquote, differ by 32 just as capital and small letters
  // do, so folding by that bit alone would wrongly match them.
  const Case cases[] = {
      {"jan", "JAN", true},    {"Jan", "jAN", true}, {"12", "12", true},    {"", "", true},
      {"1", "01", false},      {"01", "1", false},   {"93", "1993", false}, {"93 ", "93", false},
      {"\x84", "\x8E", false},  // a and A with dots keep their case
      {"[", "{", false},        // neighbours of the letters are not folded
      {"@", "`", false},
  };
  for (const Case& c : cases) EXPECT_EQ(SameTextAnyCase(c.stored, c.wanted), c.same) << c.stored;
}

// Runs `listing` until the keys run out: the screen at the last key wait.
const Screen& ScreenAtLastWait(TestRig& rig, DiaryState& state,
                               void (*listing)(Services&, DiaryState&), std::string_view keys) {
  rig.host.Type(keys);
  // Running out of keys throws ScriptExhausted through the listing, which stops it at the wanted
  // place. The wait that found no key is recorded too, so the last entry is the screen it stood
  // on. The result refers into rig and must not outlive it.
  EXPECT_THROW(listing(rig.services, state), ScriptExhausted);
  return rig.host.waits().back();
}

TEST(MonthListing, NoMatchShowsTheHeaderAndTheMessage) {
  TestRig rig;
  rig.files.Put(kName, StoredLine(kChristmas) + StoredLine(kSnowyDay));
  DiaryState state;
  // 7 and Enter answer the month question, the second Enter leaves the print question empty, and
  // the prompt under the listing then finds no key.
  const Screen& screen = ScreenAtLastWait(rig, state, MonthListing, "7\r\r");
  // The title frame takes rows 1 to 6, so the first row written out here is row 7. The second
  // picture gives the colours cell by cell, with b for the blue text and k for the black prompt.
  EXPECT_TRUE(ScreenIs(screen, kTitleFrameRows + R"(




                         Display by month
                        (Enter 'Q' to quit)

                        Month (1 - 12) : 7
                        Print a copy, y/N :
 Date       High   Low   Baro     Dry   Wet   Precip   Snow?

                        No match found for 7

 Press any key for menu...)",
                       kTitleFrameColours + R"(




bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

kkkkkkkkkkkkkkkkkkkkkkkkkk)"));
  EXPECT_EQ(state.search_text, "7");
}

TEST(MonthListing, MatchesShowFromRow18WithoutTheMessage) {
  TestRig rig;
  rig.files.Put(kName, StoredLine(kChristmas) + StoredLine(kSnowyDay) + StoredLine(kChristmas));
  DiaryState state;
  const Screen& screen = ScreenAtLastWait(rig, state, MonthListing, "12\r\r");
  // The header is on row 16 with an empty row after it, so matches begin on 18. Two of them push
  // the prompt down to 21, again after one empty row.
  EXPECT_EQ(Row(screen, 18), ShownRow(Day(kChristmas)));
  EXPECT_EQ(Row(screen, 19), ShownRow(Day(kChristmas)));
  EXPECT_EQ(Row(screen, 20), "");
  EXPECT_EQ(Row(screen, 21), " Press any key for menu...");
  EXPECT_EQ(screen.at(18, 2).fg, 1);
}

TEST(MonthListing, SearchTextIsMatchedAsAWholeText) {
  TestRig rig;
  // The months 01, 1 and jan are what the searches are tried on; the days 1, 2 and 3 tell which
  // record was found.
  rig.files.Put(kName, StoredLine({"01", "1", "93", "", "", "", "", "", "", ""}) +
                           StoredLine({"1", "2", "93", "", "", "", "", "", "", ""}) +
                           StoredLine({"jan", "3", "93", "", "", "", "", "", "", ""}));
  struct Case {
    std::string_view search;
    std::string_view day;  // of the only record found
  };
  for (const Case& c : {Case{"1", "2"}, Case{"01", "1"}, Case{"JAN", "3"}}) {
    TestRig run;
    run.files.Put(kName, rig.files.Get(kName));
    DiaryState state;
    const Screen& screen =
        ScreenAtLastWait(run, state, MonthListing, std::string(c.search) + "\r\r");
    // The leading blank takes index 0, the month slot 1 and 2 and the dash 3, so the day begins at
    // index 4.
    EXPECT_EQ(Row(screen, 18).substr(4, 1), c.day) << c.search;
    EXPECT_EQ(Row(screen, 19), "") << c.search;
  }
}

TEST(YearListing, MatchesTheYear) {
  TestRig rig;
  rig.files.Put(kName, StoredLine(kChristmas) + StoredLine(kSnowyDay));
  DiaryState state;
  // The year is matched as it is stored, in two digits. The 19 in the question is not part of the
  // comparison.
  const Screen& screen = ScreenAtLastWait(rig, state, YearListing, "94\r\r");
  EXPECT_EQ(Row(screen, 11), At25("  Display by Year"));
  EXPECT_EQ(Row(screen, 14), At25("Year to find, 19-94"));
  EXPECT_EQ(Row(screen, 18), ShownRow(Day(kSnowyDay)));
  EXPECT_EQ(Row(screen, 19), "");
}

TEST(MonthListing, KeyAfterTheListingAsksAgainUntilQ) {
  TestRig rig;
  rig.files.Put(kName, StoredLine(kChristmas));
  DiaryState state;
  // The fourth key answers the prompt under the listing, after which the screen is drawn anew with
  // an empty question.
  const Screen& again = ScreenAtLastWait(rig, state, MonthListing, "7\r\r ");
  EXPECT_TRUE(ScreenIs(again, kTitleFrameRows + R"(




                         Display by month
                        (Enter 'Q' to quit)

                        Month (1 - 12) :)"));
  EXPECT_EQ(rig.files.open_count(), 0);

  for (std::string_view quit : {"q\r", "Q\r"}) {
    TestRig run;
    run.files.Put(kName, StoredLine(kChristmas));
    run.host.Type("7\r\r ");
    run.host.Type(quit);
    MonthListing(run.services, state);
    // Leaving with Q empties the search text, whichever case the letter was typed in.
    EXPECT_EQ(state.search_text, "");
    EXPECT_EQ(run.files.open_count(), 0);
    // 7, Enter, Enter, the blank, the letter and Enter account for the six.
    EXPECT_EQ(run.host.waits().size(), 6u);  // no print question after Q
  }
}

TEST(MonthListing, FortyMatchesPauseAfterEveryNineteenLines) {
  TestRig rig;
  std::string file;
  for (int day = 1; day <= 40; ++day) {
    file += RecordLine(DayOfMonth("3", day));
    // Thirteen days of month 4 are mixed in. They are passed over and must not count towards the
    // nineteen lines of a page.
    if (day % 3 == 0) file += RecordLine(DayOfMonth("4", day));
  }
  rig.files.Put(kName, file);
  DiaryState state;
  // Six keys: 3 and Enter, Enter for no copy, then one for each of the two page pauses and one for
  // the final prompt. The seventh wait is the month question again, where the keys run out.
  rig.host.Type("3\r\r   ");
  EXPECT_THROW(MonthListing(rig.services, state), ScriptExhausted);
  const auto& waits = rig.host.waits();
  ASSERT_EQ(waits.size(), 7u);
  // Each page keeps its header on the top row while it waits.
  EXPECT_TRUE(ScreenIs(waits[3], R"(
 Date       High   Low   Baro     Dry   Wet   Precip   Snow?

 3 -1 -93    52    38    30.12    45    40     0.0     ---
 3 -2 -93    52    38    30.12    45    40     0.0     ---
 3 -3 -93    52    38    30.12    45    40     0.0     ---
 3 -4 -93    52    38    30.12    45    40     0.0     ---
 3 -5 -93    52    38    30.12    45    40     0.0     ---
 3 -6 -93    52    38    30.12    45    40     0.0     ---
 3 -7 -93    52    38    30.12    45    40     0.0     ---
 3 -8 -93    52    38    30.12    45    40     0.0     ---
 3 -9 -93    52    38    30.12    45    40     0.0     ---
 3 -10-93    52    38    30.12    45    40     0.0     ---
 3 -11-93    52    38    30.12    45    40     0.0     ---
 3 -12-93    52    38    30.12    45    40     0.0     ---
 3 -13-93    52    38    30.12    45    40     0.0     ---
 3 -14-93    52    38    30.12    45    40     0.0     ---
 3 -15-93    52    38    30.12    45    40     0.0     ---
 3 -16-93    52    38    30.12    45    40     0.0     ---
 3 -17-93    52    38    30.12    45    40     0.0     ---
 3 -18-93    52    38    30.12    45    40     0.0     ---
 3 -19-93    52    38    30.12    45    40     0.0     ---

  Press any key for more...)"));
  EXPECT_TRUE(ScreenIs(waits[4], R"(
 Date       High   Low   Baro     Dry   Wet   Precip   Snow?

 3 -20-93    52    38    30.12    45    40     0.0     ---
 3 -21-93    52    38    30.12    45    40     0.0     ---
 3 -22-93    52    38    30.12    45    40     0.0     ---
 3 -23-93    52    38    30.12    45    40     0.0     ---
 3 -24-93    52    38    30.12    45    40     0.0     ---
 3 -25-93    52    38    30.12    45    40     0.0     ---
 3 -26-93    52    38    30.12    45    40     0.0     ---
 3 -27-93    52    38    30.12    45    40     0.0     ---
 3 -28-93    52    38    30.12    45    40     0.0     ---
 3 -29-93    52    38    30.12    45    40     0.0     ---
 3 -30-93    52    38    30.12    45    40     0.0     ---
 3 -31-93    52    38    30.12    45    40     0.0     ---
 3 -32-93    52    38    30.12    45    40     0.0     ---
 3 -33-93    52    38    30.12    45    40     0.0     ---
 3 -34-93    52    38    30.12    45    40     0.0     ---
 3 -35-93    52    38    30.12    45    40     0.0     ---
 3 -36-93    52    38    30.12    45    40     0.0     ---
 3 -37-93    52    38    30.12    45    40     0.0     ---
 3 -38-93    52    38    30.12    45    40     0.0     ---

  Press any key for more...)"));
  // The last two lines follow the third header without a pause.
  EXPECT_TRUE(ScreenIs(waits[5], R"(
 3 -26-93    52    38    30.12    45    40     0.0     ---
 3 -27-93    52    38    30.12    45    40     0.0     ---
 3 -28-93    52    38    30.12    45    40     0.0     ---
 3 -29-93    52    38    30.12    45    40     0.0     ---
 3 -30-93    52    38    30.12    45    40     0.0     ---
 3 -31-93    52    38    30.12    45    40     0.0     ---
 3 -32-93    52    38    30.12    45    40     0.0     ---
 3 -33-93    52    38    30.12    45    40     0.0     ---
 3 -34-93    52    38    30.12    45    40     0.0     ---
 3 -35-93    52    38    30.12    45    40     0.0     ---
 3 -36-93    52    38    30.12    45    40     0.0     ---
 3 -37-93    52    38    30.12    45    40     0.0     ---
 3 -38-93    52    38    30.12    45    40     0.0     ---

  Press any key for more...


 Date       High   Low   Baro     Dry   Wet   Precip   Snow?

 3 -39-93    52    38    30.12    45    40     0.0     ---
 3 -40-93    52    38    30.12    45    40     0.0     ---

 Press any key for menu...)"));
  // The page prompt is black and the records after it are blue again, so the colour has to be set
  // back after a pause.
  for (int page : {3, 4}) EXPECT_EQ(waits[page].at(23, 3).fg, 0) << page;
  EXPECT_EQ(waits[5].at(20, 2).fg, 1);
}

TEST(FullListing, EmptyFileShowsOnlyTheHeader) {
  TestRig rig;
  rig.files.Put(kName, "");
  DiaryState state;
  // The full listing has no search question, so this one key answers the print question. An empty
  // file brings no message, unlike a search without a match.
  const Screen& screen = ScreenAtLastWait(rig, state, FullListing, "\r");
  EXPECT_TRUE(ScreenIs(screen, kTitleFrameRows + R"(
 Date       High   Low   Baro     Dry   Wet   Precip   Snow?


 Press any key for menu...)"));
}

TEST(FullListing, ShowsEveryRecordFromRow9AndKeepsTheLastOne) {
  TestRig rig;
  rig.files.Put(kName, StoredLine(kChristmas) + StoredLine(kSnowyDay) + "\x1A");
  DiaryState state;
  // A search text from an earlier visit, put in to show that the full listing clears it.
  state.search_text = "12";
  rig.host.Type("n\r ");
  FullListing(rig.services, state);
  const Screen& screen = rig.host.waits().back();
  EXPECT_EQ(Row(rig.host.waits()[0], 21), std::string(29, ' ') + "Print a copy, y/N :");
  EXPECT_EQ(Row(screen, 9), ShownRow(Day(kChristmas)));
  EXPECT_EQ(Row(screen, 10), ShownRow(Day(kSnowyDay)));
  EXPECT_EQ(Row(screen, 12), " Press any key for menu...");
  // The listing reads into state.record, and reaching the end of the file leaves the last day
  // there. The add screen shows its last date from it.
  EXPECT_EQ(testing::FieldsOf(state.record), testing::FieldsOf(Day(kSnowyDay)));
  EXPECT_EQ(state.search_text, "");
  EXPECT_EQ(state.listing_print_choice, "n");
  EXPECT_EQ(rig.screen().colors().fg, 1);
  EXPECT_TRUE(rig.printer.copies().empty());
  EXPECT_EQ(rig.files.open_count(), 0);
}

// Prints a footer by itself and returns the lines that reach the printer, so the expected copies
// follow PrintFooter and its text is not repeated here. Finish has to come first, as it hands the
// copy over.
std::vector<std::string> FooterLines() {
  testing::RecordingPrinter printer;
  testing::RecordingFaults faults;
  PrintedCopy copy(printer, faults, Location{0});
  PrintFooter(copy, Location{0});
  copy.Finish(Location{0});
  return printer.copies().at(0);
}

// Builds what the paper should hold: header, empty line, one line per record, footer. Record lines
// keep their trailing blanks here, while ShownRow trims them for the screen.
std::vector<std::string> PrintedListing(const std::vector<DiaryRecord>& records) {
  std::vector<std::string> lines = {kHeaderRow, ""};
  for (const DiaryRecord& record : records) {
    std::string line;
    FormatListingLine(record, line);
    lines.push_back(" " + line);
  }
  for (const std::string& line : FooterLines()) lines.push_back(line);
  return lines;
}

TEST(ListingCopy, PrintsTheHeaderTheShownLinesAndTheFooter) {
  const std::string file = StoredLine(kChristmas) + StoredLine(kSnowyDay) + StoredLine(kChristmas);
  struct Case {
    void (*listing)(Services&, DiaryState&);
    std::string_view keys;
    std::vector<DiaryRecord> printed;
  };
  // The blank in the keys answers the prompt under the listing. After it the searches ask again
  // and need Q and Enter to return, while the full listing returns at once. A month without
  // matches still gives a copy, with header and footer but without the message that nothing was
  // found.
  const Case cases[] = {
      {MonthListing, "12\ry\r q\r", {Day(kChristmas), Day(kChristmas)}},
      {YearListing, "94\rY\r q\r", {Day(kSnowyDay)}},
      {MonthListing, "5\ry\r q\r", {}},
      {FullListing, "y\r ", {Day(kChristmas), Day(kSnowyDay), Day(kChristmas)}},
  };
  for (const Case& c : cases) {
    TestRig rig;
    rig.files.Put(kName, file);
    DiaryState state;
    rig.host.Type(c.keys);
    c.listing(rig.services, state);
    ASSERT_EQ(rig.printer.copies().size(), 1u) << c.keys;
    EXPECT_EQ(rig.printer.copies()[0], PrintedListing(c.printed)) << c.keys;
  }
}

TEST(ListingCopy, OnlyYesAsksForACopy) {
  // An empty answer counts as no, and so does the whole word yes, since just the single letter
  // asks for a copy. With cancelled() at 0 as well, no copy was begun and then dropped.
  for (std::string_view answer : {"", "n", "yes", "N"}) {
    TestRig rig;
    rig.files.Put(kName, StoredLine(kChristmas));
    DiaryState state;
    rig.host.Type("12\r");
    rig.host.Type(answer);
    rig.host.Type("\r q\r");
    MonthListing(rig.services, state);
    EXPECT_TRUE(rig.printer.copies().empty()) << answer;
    EXPECT_EQ(rig.printer.cancelled(), 0) << answer;
    EXPECT_EQ(state.listing_print_choice, answer);
  }
}

// The spooler may take a while with the copy: by the time it is handed
// over, the screen shows the whole listing, to its last record and its
// prompt, so a key pressed meanwhile answers that prompt.
TEST(ListingCopy, TheWholeListingAndItsPromptShowBeforeTheCopyIsHandedOver) {
  std::string forty;
  for (int day = 1; day <= 40; ++day) forty += RecordLine(DayOfMonth("3", day));
  struct Case {
    void (*listing)(Services&, DiaryState&);
    std::string file;
    std::string_view keys;
    std::string last_line;  // the row above the prompt's empty row
  };
  // The year search looks for 94 among days of 93, so its last line is the message. In the first
  // two cases the two blanks pass the page pauses of forty lines, and no key is left for the final
  // prompt.
  const Case cases[] = {
      {FullListing, forty, "y\r  ", ShownRow(DayOfMonth("3", 40))},
      {MonthListing, forty, "3\ry\r  ", ShownRow(DayOfMonth("3", 40))},
      {YearListing, forty, "94\ry\r", At25("No match found for 94")},
      {FullListing, StoredLine(kChristmas) + StoredLine(kSnowyDay), "y\r",
       ShownRow(Day(kSnowyDay))},
  };
  for (const Case& c : cases) {
    TestRig rig;
    rig.files.Put(kName, c.file);
    std::optional<Screen> shown;
    // Takes a copy of the screen at the moment of the hand-over. The optional stays empty if that
    // moment does not come, which the assertion below reports.
    rig.printer.WhenHandedOver([&] { shown = rig.host.shown(); });
    DiaryState state;
    rig.host.Type(c.keys);
    EXPECT_THROW(c.listing(rig.services, state), ScriptExhausted);
    ASSERT_TRUE(shown) << c.keys;
    // The keys ran out at the final prompt, so the cursor still stands in the row under it.
    // Counting from there suits a scrolled screen and a short one alike.
    const int prompt = rig.screen().row() - 1;
    EXPECT_EQ(Row(*shown, prompt), " Press any key for menu...") << c.keys;
    EXPECT_EQ(Row(*shown, prompt - 2), c.last_line) << c.keys;
    EXPECT_EQ(rig.printer.copies().size(), 1u) << c.keys;
  }
}

// A fault met as the copy is handed over shows its error screen over the
// listing; the prompt stands again under it before the key is waited for.
TEST(ListingCopy, AFaultAtTheHandOverIsShownAndThePromptStandsAgain) {
  TestRig rig;
  rig.files.Put(kName, StoredLine(kChristmas));
  rig.printer.FailFinish(PrinterFailure::kFault);
  DiaryState state;
  // After y and Enter, the first blank answers the error screen and the second the prompt that is
  // put up again.
  rig.host.Type("y\r  ");
  FullListing(rig.services, state);
  const auto& waits = rig.host.waits();
  ASSERT_GE(waits.size(), 2u);
  const Screen& fault = waits[waits.size() - 2];
  EXPECT_EQ(Row(fault, 5), "  Device fault...could be your printer");
  EXPECT_EQ(Row(fault, fault.row()), "Press any key to resume with program.");
  const Screen& prompt = waits.back();
  EXPECT_EQ(Row(prompt, 5), "  Device fault...could be your printer");
  EXPECT_EQ(Row(prompt, prompt.row() - 1), " Press any key for menu...");
}

// One error screen for the copy, however many lines are left: the copy is
// dropped and the listing goes on, its pages and all, without printing.
TEST(ListingCopy, ADeviceFaultIsShownOnceAndTheListingGoesOnUnprinted) {
  TestRig rig;
  std::string diary;
  for (int day = 0; day < 30; ++day) diary += StoredLine(kChristmas);
  rig.files.Put(kName, diary);
  rig.printer.FailLine(3, PrinterFailure::kFault);
  DiaryState state;
  // The three blanks answer the error screen, the one page pause that thirty days bring, and the
  // final prompt.
  rig.host.Type("y\r   ");
  FullListing(rig.services, state);
  EXPECT_TRUE(rig.printer.copies().empty());
  EXPECT_EQ(rig.printer.cancelled(), 1);
  // After the failing third line, neither the other 29 records nor the footer are sent to the
  // printer.
  EXPECT_EQ(rig.printer.lines_tried(), 3);
  std::vector<std::string> shown;
  for (const Screen& wait : rig.host.waits()) {
    // At a prompt the cursor is in the row below it, so the row above the cursor tells a page
    // pause from the end of the listing.
    const std::string last = Row(wait, wait.row() - 1);
    if (Row(wait, 5) == "  Device fault...could be your printer") shown.push_back("fault");
    if (last == "  Press any key for more...") shown.push_back("page");
    if (last == " Press any key for menu...") shown.push_back("end");
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"fault", "page", "end"}));
}

TEST(ListingCopy, OutOfPaperAbandonsTheListingAndClosesTheFile) {
  TestRig rig;
  rig.files.Put(kName, StoredLine(kChristmas));
  rig.printer.FailLine(3, PrinterFailure::kOutOfPaper);
  DiaryState state;
  // No year is 1, so after the header and the empty line the third line is the first of the
  // footer. The last blank answers the error screen.
  rig.host.Type("1\ry\r ");
  // A device fault lets the listing go on, but lack of paper ends it with an exception, which has
  // to drop the copy and close the diary on its way out.
  EXPECT_THROW(YearListing(rig.services, state), ReturnToMainMenu);
  EXPECT_TRUE(rig.printer.copies().empty());
  EXPECT_EQ(rig.printer.cancelled(), 1);
  EXPECT_EQ(rig.files.open_count(), 0);
}

TEST(Listings, MissingFileGoesToTheTrapBeforeTheScreenChanges) {
  // The three listings open the file before they ask or draw, so the error screen is the single
  // wait, and the one blank answers it.
  for (auto listing : {MonthListing, YearListing, FullListing}) {
    TestRig rig;
    DiaryState state;
    rig.host.Type(" ");
    EXPECT_THROW(listing(rig.services, state), ReturnToMainMenu);
    ASSERT_EQ(rig.host.waits().size(), 1u);
    const Screen& screen = rig.host.waits()[0];
    EXPECT_EQ(Row(screen, 2), "  ********  ERROR # 53   ********");
    EXPECT_EQ(Row(screen, 5),
              "It could be WEATHER.DAT which holds your own weather data that you enter in.");
  }
}

TEST(Listings, CutShortFileShowsTheWholeRecordsThenInputPastEnd) {
  TestRig rig;
  rig.files.Put(kName, StoredLine(kChristmas) + StoredLine(kSnowyDay) + "\"12\",\"26\"\r\n");
  DiaryState state;
  // Enter answers the print question and the blank the error screen, which makes the two waits.
  rig.host.Type("\r ");
  EXPECT_THROW(FullListing(rig.services, state), ReturnToMainMenu);
  ASSERT_EQ(rig.host.waits().size(), 2u);
  const Screen& error = rig.host.waits()[1];
  EXPECT_EQ(Row(error, 2), "  ********  ERROR # 62   ********");
  EXPECT_EQ(Row(error, 4), "  and it's in line number 4013");
  // The fields read before the file ended have their new texts.
  DiaryRecord expected = Day(kSnowyDay);
  // Reading fills state.record in place, field by field. After two of ten fields it holds the new
  // 12 and 26 beside the other eight texts of kSnowyDay.
  expected.month = "12";
  expected.day = "26";
  EXPECT_EQ(testing::FieldsOf(state.record), testing::FieldsOf(expected));
  EXPECT_EQ(rig.files.open_count(), 0);
}

TEST(Listings, AddScreenShowsTheDateOfTheLastLineListed) {
  TestRig rig;
  rig.files.Put(kName, StoredLine(kChristmas) + StoredLine(kSnowyDay));
  DiaryState state;
  // 4 picks the full listing, Enter declines a copy, the blank returns to the menu and 1 opens the
  // add screen, where the keys run out. One state serves the whole visit, which is how the date
  // gets from the listing to the add screen.
  rig.host.Type("4\r 1");
  EXPECT_THROW(DiaryMenu(rig.services, state), ScriptExhausted);
  EXPECT_EQ(Row(rig.host.waits().back(), 14), At25("Last date entered was 1-9-94"));
}

}  // namespace
}  // namespace nimbrel
