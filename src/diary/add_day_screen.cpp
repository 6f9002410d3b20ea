/*
 * Runs the question-and-answer screen that builds one diary record at a time and hands it to a
 * DiaryAppender. AddOneDay sets the order: the frame with the last date, the date questions, the
 * readings, the rules that can skip a question or refuse an answer, and last the write. Answers go
 * straight into the record of the shared DiaryState, so each day overwrites the one before it, and
 * the old date must be drawn before the month is asked.
 */
#include "diary/add_day_screen.h"

#include <string>

#include "common/shared_screens.h"
#include "console/glyphs.h"
#include "diary/diary_appender.h"
#include "diary_file/add_day_rules.h"
#include "fields/field_writer.h"

namespace nimbrel {

namespace {

constexpr int kColumn = 25;  // where every question and message starts
constexpr int kEnd = 80;

// A question of the add screen and the wipe written after its answer.
struct Question {
  int row;
  std::string_view text;
  std::string DiaryRecord::*field;
  int wipe_row;
  int wipe_blanks;  // 0: nothing is wiped
};

constexpr Question kMonth = {16, "Month : ", &DiaryRecord::month, 16, 14};
// The text of kDay is a view into this string, so the string must be defined first and live as
// long as kDay does.
const std::string kDayPrompt = std::string("Day :") + glyph::kNonBreakingSpace;
const Question kDay = {16, kDayPrompt, &DiaryRecord::day, 16, 14};
// The year stays visible on row 16; its wipe clears row 18 for the readings that follow.
constexpr Question kYear = {16, "Year, 19-", &DiaryRecord::year, 18, 30};
constexpr Question kReadings[] = {
    {18, "Today's High temp : ", &DiaryRecord::high, 18, 29},
    {18, "Today's Low temp : ", &DiaryRecord::low, 18, 29},
    {18, "Today's Barometer : ", &DiaryRecord::barometer, 18, 36},
    {18, "Today's Dry Bulb temp : ", &DiaryRecord::dry_bulb, 18, 28},
};
constexpr Question kWetBulb = {18, "Today's Wet Bulb temp : ", &DiaryRecord::wet_bulb, 18, 33};
constexpr Question kPrecip = {18, "Today's precip, inches : ", &DiaryRecord::precip, 18, 31};
constexpr Question kSnow = {18, "Was the precip snow, y/N : ", &DiaryRecord::snow, 18, 0};

// The count must not be negative: the cast would turn -1 into a huge length.
void PrintBlanks(Console& console, int row, int column, int count) {
  console.MoveCursor(row, column);
  console.PrintText(std::string(static_cast<std::size_t>(count), ' '), Ending::kNewLine);
}

// A refusal on row 22, blanked again once its pause is over.
void Notice(Console& console, std::string_view text) {
  console.MoveCursor(22, kColumn);
  RefusedAnswerNotice(console, text);
  PrintBlanks(console, 22, kColumn, static_cast<int>(text.size()));
}

// Asks until the answer can be kept in the diary file; it goes into its field.
void Prompt(Console& console, const Question& question, DiaryRecord& record) {
  std::string& answer = record.*question.field;
  for (;;) {
    console.MoveCursor(question.row, kColumn);
    answer = console.PromptInput<std::string>(question.text);
    // A refused answer is already in the record, but the loop goes on until another replaces it.
    if (FitsQuotedField(answer)) return;
    PrintBlanks(console, question.row, kColumn, kEnd - kColumn + 1);
    Notice(console, "Quote marks (\") can't be stored, try again.");
  }
}

void Wipe(Console& console, const Question& question) {
  // A count of 0 must not reach PrintBlanks, which would still move the cursor and end a row.
  if (question.wipe_blanks > 0) {
    PrintBlanks(console, question.wipe_row, kColumn, question.wipe_blanks);
  }
}

void Ask(Console& console, const Question& question, DiaryRecord& record) {
  Prompt(console, question, record);
  Wipe(console, question);
}

void DrawAddDayScreen(Console& console, const DiaryRecord& record) {
  TitleFrame(console);
  console.MoveCursor(11, kColumn);
  console.PrintText("Add Weather Stats...", Ending::kNewLine);
  console.MoveCursor(12, kColumn);
  console.PrintText("Type 'Q' to quit", Ending::kNewLine);
  console.MoveCursor(14, kColumn);
  // With 3, 14 and 87 in the record the row reads: Last date entered was 3-14-87.
  for (std::string_view item :
       {std::string_view("Last date entered was "), std::string_view(record.month),
        std::string_view("-"), std::string_view(record.day), std::string_view("-")}) {
    console.PrintText(item, Ending::kStay);
  }
  console.PrintText(record.year, Ending::kNewLine);
}

void RefuseMonth(Console& console) {
  PrintBlankRows(console, 1);
  console.PrintText("                There aren't that many months in the year.", Ending::kNewLine);
  console.Pause(2);
}

// The bulb readings: both "moot" below freezing, else a wet bulb no warmer
// than the dry bulb.
void AskBulbs(Console& console, DiaryRecord& record) {
  if (ApplyFreezingRule(record)) {
    console.MoveCursor(20, 13);
    console.PrintText("It's below freezing so wet and dry bulb temps are moot", Ending::kNewLine);
    return;
  }
  // Prompt rather than Ask, so that the wipe waits until the wet bulb reading is accepted.
  Prompt(console, kWetBulb, record);
  while (IsWetAboveDry(record.wet_bulb, record.dry_bulb)) {
    Notice(console, "That can't be, try again.");
    Prompt(console, kWetBulb, record);
  }
  Wipe(console, kWetBulb);
}

enum class PassEnd { kDayAdded, kMonthRefused, kLeft };

// One day: the screen, its questions, the tests and defaults, the write.
PassEnd AddOneDay(Console& console, DiaryRecord& record, DiaryAppender& diary) {
  DrawAddDayScreen(console, record);
  Ask(console, kMonth, record);
  if (IsLeaveAnswer(record.month)) return PassEnd::kLeft;
  if (IsRefusedMonth(record.month)) {
    RefuseMonth(console);
    return PassEnd::kMonthRefused;
  }
  Ask(console, kDay, record);
  Ask(console, kYear, record);
  for (const Question& question : kReadings) Ask(console, question, record);
  AskBulbs(console, record);
  Ask(console, kPrecip, record);
  if (ApplyPrecipRule(record)) {
    Ask(console, kSnow, record);
    ApplySnowRule(record);
  }
  ApplyDefaults(record);
  // Comes after the rules and defaults because the line is made from the record as it stands here;
  // a failure goes to the fault sink and is not returned.
  diary.Write(record);
  console.ClearScreen();
  return PassEnd::kDayAdded;
}

}  // namespace

void AddDayScreen(Services& services, DiaryState& state) {
  DiaryAppender diary(services.files, services.faults);
  while (AddOneDay(services.console, state.record, diary) != PassEnd::kLeft) {
  }
  // The answer that ended the loop was stored as the month; it is emptied so that it does not stay
  // in the shared state.
  state.record.month.clear();
}

}  // namespace nimbrel
