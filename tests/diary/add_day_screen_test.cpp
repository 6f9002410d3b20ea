/*
 * Plays typed keys into the screen that adds days to the diary and checks what is shown, stored
 * and refused. A round asks for the date, temperatures, barometer, bulbs and precipitation,
 * sometimes for snow, then writes one line and starts again at the month, where Q leaves. Keys are
 * queued before the call; when they run out, ScriptExhausted ends it at the waiting question, and
 * the screen of that moment is compared. The DiaryState outlives a visit, so its record carries
 * over into the next heading.
 */
#include "diary/add_day_screen.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "diary/diary_samples.h"
#include "support/screen_expect.h"
#include "support/screen_text.h"
#include "support/test_rig.h"

namespace nimbrel {
namespace {

using testing::DayFields;
using testing::FileOp;
using testing::kChristmas;
using testing::kTitleFrameColours;
using testing::kTitleFrameRows;
using testing::Row;
using testing::ScreenIs;
using testing::ScriptExhausted;
using testing::StoredLine;
using testing::TestRig;
using testing::Utf8;

const std::string kName(kDiaryFileName);

// Questions start in column 25, after 24 blanks. "Month : " takes 8 columns, so its answer is
// typed from column 33.
std::string At25(std::string_view text) {
  return std::string(24, ' ') + std::string(text);
}

// Runs the add screen until the keys run out and gives the screen at the
// question that was then waiting for its answer.
const Screen& ScreenAtNextQuestion(TestRig& rig, DiaryState& state, std::string_view keys) {
  // The keys must be queued first, since the call below runs until it has used them up.
  rig.host.Type(keys);
  EXPECT_THROW(AddDayScreen(rig.services, state), ScriptExhausted);
  // The screen belongs to the host's list of waits, so use the reference while the rig lives and
  // before it runs again.
  return rig.host.waits().back();
}

// Adds the days typed in `keys`, then leaves with Q.
void AddDays(TestRig& rig, DiaryState& state, std::string_view keys) {
  rig.host.Type(keys);
  // Once a day is stored the screen asks for the next month, and that is the question this Q
  // answers.
  rig.host.Type("q\r");
  AddDayScreen(rig.services, state);
}

// Month, day, year, high, low, barometer, dry bulb and wet bulb, then an empty precipitation,
// which skips the snow question.
constexpr std::string_view kChristmasKeys = "12\r25\r93\r52\r38\r30.12\r45\r40\r\r";

TEST(AddDayScreen, FirstVisitShowsTheHeadingAndTwoDashes) {
  // The state is empty, so nothing stands between the two dashes of the last date.
  TestRig rig;
  DiaryState state;
  const Screen& screen = ScreenAtNextQuestion(rig, state, "");
  EXPECT_TRUE(ScreenIs(screen, kTitleFrameRows + R"(




                        Add Weather Stats...
                        Type 'Q' to quit

                        Last date entered was --

                        Month :)",
                       kTitleFrameColours + R"(




bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb)"));
}

struct QuestionCase {
  std::string_view answered;  // the keys typed before the question
  int row;
  std::string_view shown;  // the question's row, trailing blanks dropped
  int column;              // where the answer is typed
};

// Each case gives one more answer than the one before it. The date questions take turns on row 16
// and the rest on row 18, while the finished year stays in sight above them.
TEST(AddDayScreen, EachQuestionStandsAtItsPlaceAndEarlierAnswersAreWiped) {
  const QuestionCase cases[] = {
      {"", 16, "Month :", 33},
      {"12\r", 16, "Day :\xFF", 31},
      {"12\r25\r", 16, "Year, 19-", 34},
      {"12\r25\r93\r", 18, "Today's High temp :", 45},
      {"12\r25\r93\r52\r", 18, "Today's Low temp :", 44},
      {"12\r25\r93\r52\r38\r", 18, "Today's Barometer :", 45},
      {"12\r25\r93\r52\r38\r30.12\r", 18, "Today's Dry Bulb temp :", 49},
      {"12\r25\r93\r52\r38\r30.12\r45\r", 18, "Today's Wet Bulb temp :", 49},
      {"12\r25\r93\r52\r38\r30.12\r45\r40\r", 18, "Today's precip, inches :", 50},
      {"12\r25\r93\r52\r38\r30.12\r45\r40\rT\r", 18, "Was the precip snow, y/N :", 52},
  };
  // Each case starts with a new rig and state, so the last date and the file of one can't affect
  // another.
  for (const QuestionCase& c : cases) {
    TestRig rig;
    DiaryState state;
    const Screen& screen = ScreenAtNextQuestion(rig, state, c.answered);
    EXPECT_EQ(Row(screen, c.row), Utf8(At25(c.shown))) << c.shown;
    EXPECT_EQ(screen.row(), c.row) << c.shown;
    EXPECT_EQ(screen.column(), c.column) << c.shown;
    if (c.row == 18) {
      EXPECT_EQ(Row(screen, 16), At25("Year, 19-93")) << c.shown;
    }
    // The rows around the questions must stay empty, with no leftover of a question or a notice.
    for (int row : {17, 19, 20, 21, 22}) EXPECT_EQ(Row(screen, row), "") << c.shown << row;
  }
}

// The wipe after an answer is as wide as the question and a short answer,
// so the end of a longer answer stays in sight under the next question.
TEST(AddDayScreen, WipesLeaveTheEndOfALongAnswer) {
  struct Case {
    std::string_view before;  // keys up to the question
    std::string_view question;
    std::string_view answer;
    // The wipe is counted from column 25. "Month : January" is 15 characters long and 14 are
    // wiped, so the final "y" remains after "Day :".
    std::size_t wipe;
    int row;
    std::string_view next;
  };
  const Case cases[] = {
      {"", "Month : ", "January", 14, 16, "Day :\xFF"},
      {"1\r2\r95\r", "Today's High temp : ", "1234567890", 29, 18, "Today's Low temp : "},
      {"1\r2\r95\r1\r", "Today's Low temp : ", "1234567890ab", 29, 18, "Today's Barometer : "},
      {"1\r2\r95\r1\r1\r", "Today's Barometer : ", "12345678901234567", 36, 18,
       "Today's Dry Bulb temp : "},
      {"1\r2\r95\r1\r1\r1\r", "Today's Dry Bulb temp : ", "1000.0", 28, 18,
       "Today's Wet Bulb temp : "},
      {"1\r2\r95\r1\r1\r1\r1000\r", "Today's Wet Bulb temp : ", "99.0000001", 33, 18,
       "Today's precip, inches : "},
      {"1\r2\r95\r1\r1\r1\r1000\r1\r", "Today's precip, inches : ", "1.23456", 31, 18,
       "Was the precip snow, y/N : "},
  };
  for (const Case& c : cases) {
    TestRig rig;
    DiaryState state;
    rig.host.Type(c.before);
    rig.host.Type(c.answer);
    const Screen& screen = ScreenAtNextQuestion(rig, state, "\r");
    std::string expected(c.next);
    // Pads the next question with blanks to the width of the wipe. The width must be at least the
    // question's length, or this would cut the question short.
    expected.resize(c.wipe, ' ');
    expected += (std::string(c.question) + std::string(c.answer)).substr(c.wipe);
    EXPECT_EQ(Row(screen, c.row), Utf8(At25(expected))) << c.question;
  }
}

TEST(AddDayScreen, DayQuestionEndsInCharacter255) {
  TestRig rig;
  DiaryState state;
  const Screen& screen = ScreenAtNextQuestion(rig, state, "12\r");
  // Character 255 looks like a blank, so the stored byte itself is compared, in columns 25 to 30.
  EXPECT_EQ(screen.RowText(16).substr(24, 6), "Day :\xFF");
}

struct StoredCase {
  const char* name;
  // There must be an answer for each question that comes up and none to spare, or the Q typed
  // after them lands on the wrong question.
  std::string_view keys;  // one whole day
  // The stored order isn't the order of asking: month, day, year, barometer, dry bulb, wet bulb,
  // high, low, precipitation, snow.
  DayFields stored;
};

class StoredDay : public ::testing::TestWithParam<StoredCase> {};

// GoogleTest finds this by argument lookup and shows the case's name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const StoredCase& c, std::ostream* os) {
  *os << c.name;
}

// The dry bulb decides about the next question. It is read as the number it starts with, so "45F"
// is 45 and "warm" is 0. Below 32 both bulbs are stored as "moot" and the wet bulb isn't asked; 32
// itself is asked. A number too large for a real counts as larger than an ordinary one, so a wet
// bulb of 1e39 over a dry bulb of 45 is asked again, while 1e39 and 1e40 together pass.
TEST_P(StoredDay, AnswersAreStoredWithTheirRulesAndDefaults) {
  TestRig rig;
  DiaryState state;
  AddDays(rig, state, GetParam().keys);
  // The whole file is compared, so the day must be written exactly once and leaving must add
  // nothing.
  EXPECT_EQ(rig.files.Get(kName), StoredLine(GetParam().stored));
}

INSTANTIATE_TEST_SUITE_P(
    AddDayScreen, StoredDay,
    ::testing::Values(
        StoredCase{"AsTyped", kChristmasKeys, kChristmas},
        StoredCase{"WarmDayAsksTheWetBulb",
                   "7\r4\r94\r101\r70\r30.01\r100\r65\r.25\rn\r",
                   {"7", "4", "94", "30.01", "100", "65", "101", "70", ".25", " N"}},
        StoredCase{"BelowFreezingBothBulbsMoot",
                   "1\r2\r95\r20\r10\r30.5\r5\r\r",
                   {"1", "2", "95", "30.5", "moot", "moot", "20", "10", "0.0", "---"}},
        StoredCase{"FreezingPointItselfIsNotBelow",
                   "1\r2\r95\r40\r30\r30.5\r32\r32\r\r",
                   {"1", "2", "95", "30.5", "32", "32", "40", "30", "0.0", "---"}},
        StoredCase{"EmptyDryBulbIsFreezing",
                   "1\r2\r95\r40\r30\r30.5\r\r\r",
                   {"1", "2", "95", "30.5", "moot", "moot", "40", "30", "0.0", "---"}},
        StoredCase{"DryBulbWithoutANumberIsFreezing",
                   "1\r2\r95\r40\r30\r30.5\rwarm\r\r",
                   {"1", "2", "95", "30.5", "moot", "moot", "40", "30", "0.0", "---"}},
        StoredCase{"DryBulbReadsTheNumberItStartsWith",
                   "1\r2\r95\r40\r30\r30.5\r45F\r44F\r\r",
                   {"1", "2", "95", "30.5", "45F", "44F", "40", "30", "0.0", "---"}},
        StoredCase{"DryBulbTooLargeForARealIsNotFreezing",
                   "1\r2\r95\r40\r30\r30.5\r1e39\r50\r\r",
                   {"1", "2", "95", "30.5", "1e39", "50", "40", "30", "0.0", "---"}},
        StoredCase{"WetBulbTooLargeForARealIsAboveTheDryBulb",
                   "1\r2\r95\r40\r30\r30.5\r45\r1e39\r40\r\r",
                   {"1", "2", "95", "30.5", "45", "40", "40", "30", "0.0", "---"}},
        StoredCase{"BothBulbsTooLargeForARealAreKept",
                   "1\r2\r95\r40\r30\r30.5\r1e39\r1e40\r\r",
                   {"1", "2", "95", "30.5", "1e39", "1e40", "40", "30", "0.0", "---"}},
        StoredCase{"EmptyWetBulbIsKept",
                   "1\r2\r95\r40\r30\r30.5\r45\r\r\r",
                   {"1", "2", "95", "30.5", "45", "", "40", "30", "0.0", "---"}},
        StoredCase{"TraceAsksSnowAndEmptyIsNo",
                   "1\r2\r95\r40\r30\r30.5\r45\r40\rT\r\r",
                   {"1", "2", "95", "30.5", "45", "40", "40", "30", " T", " N"}},
        StoredCase{"SmallTraceAndSnow",
                   "1\r2\r95\r40\r30\r30.5\r45\r40\rt\ry\r",
                   {"1", "2", "95", "30.5", "45", "40", "40", "30", " T", " Y"}},
        StoredCase{"ZeroPrecipSkipsSnow",
                   "1\r2\r95\r40\r30\r30.5\r45\r40\r0\r",
                   {"1", "2", "95", "30.5", "45", "40", "40", "30", "0.0", "---"}},
        StoredCase{"ZeroPointZeroAsksSnow",
                   "1\r2\r95\r40\r30\r30.5\r45\r40\r0.0\rN\r",
                   {"1", "2", "95", "30.5", "45", "40", "40", "30", "0.0", " N"}},
        StoredCase{"OtherSnowAnswerAsTyped",
                   "1\r2\r95\r40\r30\r30.5\r45\r40\r1.5\ryes\r",
                   {"1", "2", "95", "30.5", "45", "40", "40", "30", "1.5", "yes"}},
        StoredCase{"NoHighNoLow",
                   "1\r2\r95\r\r\r30.5\r45\r40\r\r",
                   {"1", "2", "95", "30.5", "45", "40", "--", "--", "0.0", "---"}},
        StoredCase{"HighWithoutLow",
                   "1\r2\r95\r52\r\r30.5\r45\r40\r\r",
                   {"1", "2", "95", "30.5", "45", "40", "52", "", "0.0", "---"}},
        StoredCase{"LowWithoutHigh",
                   "1\r2\r95\r\r38\r30.5\r45\r40\r\r",
                   {"1", "2", "95", "30.5", "45", "40", "--", "38", "0.0", "---"}},
        StoredCase{"NoBarometer",
                   "1\r2\r95\r40\r30\r\r45\r40\r\r",
                   {"1", "2", "95", "-----", "45", "40", "40", "30", "0.0", "---"}},
        StoredCase{"Month17AndQAsADay",
                   "17\rQ\r95\r40\r30\r30.5\r45\r40\r\r",
                   {"17", "Q", "95", "30.5", "45", "40", "40", "30", "0.0", "---"}},
        StoredCase{"EmptyMonthAndAName",
                   "\rJanuary\r95\r40\r30\r30.5\r45\r40\r\r",
                   {"", "January", "95", "30.5", "45", "40", "40", "30", "0.0", "---"}},
        StoredCase{"QuotedCommaKeptWhole",
                   "1\r\"12,13\"\r95\r40\r30\r30.5\r45\r40\r\r",
                   {"1", "12,13", "95", "30.5", "45", "40", "40", "30", "0.0", "---"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AddDayScreen, DaysFollowEachOtherAndTheLastDateShowsTheDayJustAdded) {
  TestRig rig;
  rig.files.Put(kName, StoredLine(testing::kSnowyDay));
  DiaryState state;
  const Screen& screen = ScreenAtNextQuestion(rig, state, kChristmasKeys);
  EXPECT_EQ(Row(screen, 14), At25("Last date entered was 12-25-93"));
  EXPECT_EQ(Row(screen, 16), At25("Month :"));
  EXPECT_EQ(rig.files.Get(kName), StoredLine(testing::kSnowyDay) + StoredLine(kChristmas));
  // The file isn't held open while a question waits, even between two days.
  EXPECT_EQ(rig.files.open_count(), 0);
}

// Only these four are refused. Other odd months, such as 17 or an empty one, are stored as typed.
TEST(AddDayScreen, MonthsThirteenToSixteenAreRefused) {
  for (std::string_view month : {"13", "14", "15", "16"}) {
    TestRig rig;
    DiaryState state;
    state.record.day = "25";
    state.record.year = "93";
    rig.host.Type(month);
    const Screen& again = ScreenAtNextQuestion(rig, state, "\r");
    ASSERT_EQ(rig.host.pauses().size(), 1u);
    const Screen& refusal = rig.host.pauses()[0];
    EXPECT_EQ(Row(refusal, 17), "");
    EXPECT_EQ(Row(refusal, 18), "                There aren't that many months in the year.");
    EXPECT_EQ(Row(refusal, 16), "");
    // One pause has passed, so the clock shows how long the refusal stays up. No bell rings,
    // unlike for a refused wet bulb or quote mark.
    EXPECT_EQ(rig.host.Now(), Host::Milliseconds{2000});
    EXPECT_EQ(rig.host.bells(), 0);
    // The refused month stays in the record, so the heading shows it with the day and year from
    // before, though nothing was written.
    EXPECT_EQ(Row(again, 14), At25("Last date entered was " + std::string(month) + "-25-93"));
    EXPECT_EQ(Row(again, 18), "");
    EXPECT_EQ(rig.files.Get(kName), "");
  }
}

TEST(AddDayScreen, QuitEmptiesTheMonthOnlyAndWritesNothing) {
  for (std::string_view quit : {"q\r", "Q\r"}) {
    TestRig rig;
    rig.files.Put(kName, StoredLine(kChristmas));
    DiaryState state;
    state.record = testing::Day(kChristmas);
    rig.host.Type(quit);
    AddDayScreen(rig.services, state);
    EXPECT_EQ(state.record.month, "");
    EXPECT_EQ(state.record.day, "25");
    EXPECT_EQ(state.record.year, "93");
    EXPECT_EQ(rig.files.Get(kName), StoredLine(kChristmas));
    EXPECT_EQ(rig.files.open_count(), 0);
    // The second visit uses the same state. Its date has lost the month but kept its first dash,
    // which shows that the heading comes from the record and not from the file.
    const Screen& next = ScreenAtNextQuestion(rig, state, "");
    EXPECT_EQ(Row(next, 14), At25("Last date entered was -25-93"));
  }
}

TEST(AddDayScreen, FreezingNoticeStaysWhileThePrecipitationIsAsked) {
  TestRig rig;
  DiaryState state;
  // The dry bulb of 5 is below freezing, so the wet bulb is passed over and precipitation comes
  // next, with the notice still on row 20.
  const Screen& screen = ScreenAtNextQuestion(rig, state, "1\r2\r95\r20\r10\r30.5\r5\r");
  EXPECT_EQ(Row(screen, 20),
            std::string(12, ' ') + "It's below freezing so wet and dry bulb temps are moot");
  EXPECT_EQ(Row(screen, 18), At25("Today's precip, inches :"));
}

// Ends after a dry bulb of 45, so the next answer typed is the wet bulb.
constexpr std::string_view kUpToWetBulb = "1\r2\r95\r60\r40\r30.5\r45\r";

TEST(AddDayScreen, WetBulbAboveDryBulbIsRefusedAndAskedOverTheOldAnswer) {
  TestRig rig;
  DiaryState state;
  const Screen& again = ScreenAtNextQuestion(rig, state, std::string(kUpToWetBulb) + "50\r");
  ASSERT_EQ(rig.host.pauses().size(), 1u);
  EXPECT_EQ(Row(rig.host.pauses()[0], 22), At25("That can't be, try again."));
  EXPECT_EQ(rig.host.bells(), 1);
  EXPECT_EQ(Row(again, 22), "");
  // The refused 50 isn't wiped. The cursor goes back to column 49, on its first digit, and the new
  // answer is typed over it.
  EXPECT_EQ(Row(again, 18), At25("Today's Wet Bulb temp : 50"));
  EXPECT_EQ(again.column(), 49);

  // A second rig gives an empty file, so only the accepted day is in it. The new answer of 45
  // equals the dry bulb, which is allowed: only a higher one is refused.
  TestRig accepted;
  AddDays(accepted, state, std::string(kUpToWetBulb) + "50\r45\r\r");
  EXPECT_EQ(accepted.files.Get(kName),
            StoredLine({"1", "2", "95", "30.5", "45", "45", "60", "40", "0.0", "---"}));
}

// This is about a quote mark inside an answer. Marks that enclose one, as in "12,13" with its
// quotes, are taken off and the text between them is stored.
TEST(AddDayScreen, AnswerWithADoubleQuoteIsAskedAgain) {
  struct Case {
    std::string_view before;  // keys up to the question
    int row;
    std::string_view question;
  };
  // The cases take the first question, one in the middle and the last, so both question rows are
  // tried.
  for (const Case& c :
       {Case{"", 16, "Month :"}, Case{"1\r2\r95\r60\r40\r", 18, "Today's Barometer :"},
        Case{"1\r2\r95\r60\r40\r30.5\r45\r40\r1.5\r", 18, "Was the precip snow, y/N :"}}) {
    TestRig rig;
    DiaryState state;
    rig.host.Type(c.before);
    const Screen& again = ScreenAtNextQuestion(rig, state, "12\"\r");
    ASSERT_EQ(rig.host.pauses().size(), 1u) << c.question;
    EXPECT_EQ(Row(rig.host.pauses()[0], 22), At25("Quote marks (\") can't be stored, try again."));
    // The question's row is already wiped while the notice shows, and it then comes back without
    // the refused answer.
    EXPECT_EQ(Row(rig.host.pauses()[0], c.row), "") << c.question;
    EXPECT_EQ(rig.host.bells(), 1);
    EXPECT_EQ(Row(again, c.row), At25(c.question));
    EXPECT_EQ(Row(again, 22), "");
  }
}

TEST(AddDayScreen, RefusedQuoteLeavesTheFileToTheNextAnswer) {
  TestRig rig;
  DiaryState state;
  // The barometer is refused once and answered again. The stored line must hold just the second
  // answer, with the later ones still in their places.
  AddDays(rig, state, "1\r2\r95\r60\r40\r30\"\r30.5\r45\r40\r\r");
  EXPECT_EQ(rig.files.Get(kName),
            StoredLine({"1", "2", "95", "30.5", "45", "40", "60", "40", "0.0", "---"}));
}

TEST(AddDayScreen, FailedWriteShowsTheErrorAndLeavesTheFileAsItWas) {
  TestRig rig;
  // The file ends in the byte 1A, which must also be there after the failure, so the comparison
  // covers the tail that an append would touch.
  const std::string before = StoredLine(testing::kSnowyDay) + "\x1A";
  rig.files.Put(kName, before);
  rig.files.FailOn(kName, FileOp::kWrite, ENOSPC);
  // With this set, the failing write can leave the first 20 bytes of the line behind. The
  // unchanged file below shows that such a part doesn't stay.
  rig.files.SetTornWriteBytes(20);
  DiaryState state;
  rig.host.Type(kChristmasKeys);
  // The error screen waits for a key before it returns to the main menu, and this blank is that
  // key.
  rig.host.Type(" ");
  EXPECT_THROW(AddDayScreen(rig.services, state), ReturnToMainMenu);
  EXPECT_EQ(Row(rig.host.waits().back(), 5), "  Disk full...nuke some other files and try again");
  EXPECT_EQ(rig.files.Get(kName), before);
  EXPECT_EQ(rig.files.open_count(), 0);
}

TEST(AddDayScreen, FileThatCannotBeOpenedGoesToTheTrapFirst) {
  TestRig rig;
  rig.files.FailOn(kName, FileOp::kOpen, EROFS);
  DiaryState state;
  rig.host.Type(" ");
  EXPECT_THROW(AddDayScreen(rig.services, state), ReturnToMainMenu);
  // The only wait is the one on the error screen, so the failed open is reported before the month
  // is asked. That is why the script needs no answers, just the key that leaves the error.
  ASSERT_EQ(rig.host.waits().size(), 1u);
  EXPECT_EQ(Row(rig.host.waits()[0], 5), "  Disk is write protected or password protected");
}

}  // namespace
}  // namespace nimbrel
