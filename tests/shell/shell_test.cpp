/*
 * Runs the whole program through StartUp on scripted keys and checks the introduction, the main
 * menu, its refusals, the error screen and the farewell. The keys are queued first, some with a
 * time at which they arrive, and StartUp returns once a quit key is taken. The tests then read
 * what the host recorded: a screen for each wait, pause and bell, the clock, and the screen left
 * at the end. The first wait belongs to the introduction and the second to the menu, so nearly all
 * scripts begin with a key that only ends the introduction.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <new>

#include "shell/start_up.h"
#include "support/screen_expect.h"
#include "support/screen_text.h"
#include "support/test_rig.h"

namespace nimbrel {
namespace {

using testing::kTitleFrameColours;
using testing::kTitleFrameRows;
using testing::Row;
using testing::ScreenIs;
using testing::TestRig;

// Runs the whole program on the scripted keys; the last must quit.
const std::vector<Screen>& RunProgram(TestRig& rig, std::string_view keys) {
  rig.host.Type(keys);
  StartUp(rig.host, rig.printer, rig.files);
  // The reference points into the rig's host, so it is good only while the rig lives.
  return rig.host.waits();
}

TEST(StartUp, IntroductionRowsLandWhereTheTextFlowPutsThem) {
  TestRig rig;
  const Screen intro = RunProgram(rig, " q").at(0);
  EXPECT_TRUE(ScreenIs(intro, kTitleFrameRows + R"(

     The following is a good amateur grade weather related program.  Since
the weather is as complex as the common cold, a program like this cannot
possibly be nearly as accurate as a meteorologist.  However, the forecasting
this program does is based on known weather principles, and is accurate north
of the equator.  I've recently added some unique algorithms to increase
prediction accuracy.

     To run the sections: 'Height to the Clouds and Relative Humidity' you will
need a tool called a Psychrometer. This simple tool gives the relation between
the air temperature, (known as the Dry Bulb) and the evaporation cooling
(known as the Wet Bulb) temperature.  If you do not have that tool, not to
worry!  You can build a simple home version, and the instructions are in the
E)quipment area of the main menu.

  Press any key to continue...)",
                       kTitleFrameColours + R"(

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbb

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

kkkkkkkkkkkkkkkkkkkkkkkkkkkkkk)"));
}

TEST(MainMenu, ShowsBothColumnsUnderTheBanner) {
  TestRig rig;
  const Screen menu = RunProgram(rig, " q").at(1);
  // The gaps are coloured apart from the entries, so their widths show in the second string: 11
  // blanks, 16 characters and 15 blanks in the first row put the right-hand entries in column 43.
  EXPECT_TRUE(ScreenIs(menu, kTitleFrameRows + R"(


           <G>et a Forecast               <W>ind Chill Factor

           <R>elative Humidity            <N>ational Humidity Map

           <H>eight to Clouds             <T>emps - Hi & Low

                                          <V>arious Weather Facts/Trivia

           <E>quipment (basic)            <D>ocumentation

           <A>dd/Search Database          <S>now Level

           <Q>uit)",
                       kTitleFrameColours + R"(


bbbbbbbbbbbkkkkkkkkkkkkkkkkbbbbbbbbbbbbbbbkkkkkkkkkkkkkkkkkkk

bbbbbbbbbbbkkkkkkkkkkkkkkkkkkkbbbbbbbbbbbbkkkkkkkkkkkkkkkkkkkkkkk

bbbbbbbbbbbkkkkkkkkkkkkkkkkkkbbbbbbbbbbbbbkkkkkkkkkkkkkkkkkk

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk

bbbbbbbbbbbkkkkkkkkkkkkkkkkkkkbbbbbbbbbbbbkkkkkkkkkkkkkkk

bbbbbbbbbbbkkkkkkkkkkkkkkkkkkkkkbbbbbbbbbbkkkkkkkkkkkk

bbbbbbbbbbbkkkkkk)"));
  // The title frame takes six rows and the entries every second row from 9 to 21, so the cursor
  // waits one row below Quit.
  EXPECT_EQ(menu.row(), 22);
  EXPECT_EQ(menu.column(), 49);
}

TEST(MainMenu, RefusedKeysBeepShowTheRedNoticeAndTheMenuAgain) {
  for (std::string_view key : {"x", "7", "\r", "\x1b"}) {
    TestRig rig;
    rig.host.Type(" ");
    rig.host.Type(key);
    // Held back for three seconds, q arrives after the notice has ended, so the menu has to wait a
    // second time and leaves a third snapshot, at index 2.
    rig.host.PressLater(CharKey('q'), 3000);
    StartUp(rig.host, rig.printer, rig.files);
    EXPECT_EQ(rig.host.bells(), 1) << key;
    // The notice was on screen during the pause; the menu came back for the next key.
    const Screen& again = rig.host.waits().at(2);
    EXPECT_EQ(Row(again, 23), "");
    EXPECT_EQ(Row(again, 9).substr(11, 16), "<G>et a Forecast");
  }
}

TEST(MainMenu, NoticeSitsOnRow23InRedDuringThePause) {
  TestRig rig;
  RunProgram(rig, " zq");
  ASSERT_EQ(rig.host.pauses().size(), 1u);
  const Screen& notice = rig.host.pauses()[0];
  EXPECT_EQ(Row(notice, 23), std::string(20, ' ') + "Choose one of the available options.");
  // The text follows 20 blanks, so column 21 holds its first letter.
  EXPECT_EQ(notice.at(23, 21).fg, 4);
  EXPECT_EQ(notice.at(23, 21).bg, 7);
  EXPECT_EQ(Row(notice, 22), "");
  EXPECT_EQ(notice.row(), 24);
}

TEST(MainMenu, AKeyPressedDuringTheNoticePauseIsTheNextChoice) {
  TestRig rig;
  rig.host.Type(" z");
  rig.host.PressLater(CharKey('Q'), 700);
  StartUp(rig.host, rig.printer, rig.files);
  EXPECT_EQ(Row(rig.host.shown(), 2), " Thank you for using Nimbrel!");
  // The clock stops at the moment of the key: the rest of the pause is cut short, not waited out.
  EXPECT_EQ(rig.host.Now(), Host::Milliseconds{700});
}

// Refused keys typed ahead during the notice are dropped, a bell each at
// most, and no notice of their own; the first command key acts at once.
TEST(MainMenu, RefusedKeysTypedDuringTheNoticeAreDroppedAndACommandActsAtOnce) {
  TestRig rig;
  rig.host.Type(" z");
  for (const char key : std::string_view("x7\r\x1b")) rig.host.PressLater(CharKey(key), 100);
  rig.host.PressLater(CharKey('Q'), 200);
  StartUp(rig.host, rig.printer, rig.files);
  EXPECT_EQ(Row(rig.host.shown(), 2), " Thank you for using Nimbrel!");
  // The introduction's wait and the menu's that took z; Q, kept by the
  // notice, needed no wait of its own.
  EXPECT_EQ(rig.host.waits().size(), 2u);
  // One bell for z and at most one for each of the four dropped keys.
  EXPECT_LE(rig.host.bells(), 5);
  EXPECT_EQ(rig.host.Now(), Host::Milliseconds{200});
}

TEST(MainMenu, ScanKeysAndTheZeroCharacterAreRefused) {
  TestRig rig;
  // Even a key with an unknown scan code ends the introduction, though the menu refuses the same
  // key below.
  rig.host.Press(ScanKey(scan::kUnknown));  // ends the introduction
  const KeyCode refused[] = {ScanKey(scan::kF1),
                             ScanKey(scan::kUp),
                             ScanKey(scan::kShiftTab),
                             ScanKey(scan::kUnknown),
                             ScanKey(16) /* Alt+Q */,
                             ScanKey(34) /* Alt+G */,
                             CharKey('\0')};
  for (const KeyCode& key : refused) rig.host.Press(key);
  rig.host.Type("q");
  StartUp(rig.host, rig.printer, rig.files);
  // Seven refused keys, a bell each. The two Alt keys show that the menu takes its letters from
  // character keys alone.
  EXPECT_EQ(rig.host.bells(), 7);
  EXPECT_EQ(Row(rig.host.shown(), 2), " Thank you for using Nimbrel!");
}

// Files whose every opening runs out of memory, as reading a diary line that
// never ends would.
class FilesOutOfMemory final : public FileSystem {
 public:
  int Open(std::string_view, OpenMode, std::unique_ptr<OpenFile>&) override {
    // The exception starts deep inside a command, so StartUp has to catch it above the command for
    // the menu to come back.
    throw std::bad_alloc();
  }
};

TEST(MainMenu, ACommandThatRunsOutOfMemoryShowsErrorSevenAndTheMenuAgain) {
  TestRig rig;
  FilesOutOfMemory files;
  rig.host.Type(" a4\r");  // the diary listed in full, not printed
  rig.host.Type(" q");     // a key for the error screen, then quit
  StartUp(rig.host, rig.printer, files);
  bool error_shown = false;
  for (const Screen& wait : rig.host.waits()) {
    // The error screen is found by its heading, as its place among the waits is not fixed. The
    // flag matters: without it the test would pass if the screen never came.
    if (Row(wait, 2) != "  ********  ERROR # 7   ********") continue;
    error_shown = true;
    EXPECT_EQ(Row(wait, 5), "  Out of memory...this program requires a minimum of 384 k");
    EXPECT_EQ(Row(wait, 6), "  and it's in line number 1010");
  }
  EXPECT_TRUE(error_shown);
  EXPECT_EQ(Row(rig.host.shown(), 2), " Thank you for using Nimbrel!");
}

TEST(Farewell, LeavesTheThankYouOnBlackWithCyanCurrent) {
  for (std::string_view quit : {"q", "Q"}) {
    TestRig rig;
    rig.host.Type(" ");
    rig.host.Type(quit);
    StartUp(rig.host, rig.printer, rig.files);
    const Screen& s = rig.host.shown();
    EXPECT_TRUE(ScreenIs(s, R"(

 Thank you for using Nimbrel!)"));
    EXPECT_EQ(s.row(), 11);
    EXPECT_EQ(s.column(), 1);
    EXPECT_EQ(s.colors().fg, 3);
    EXPECT_EQ(s.colors().bg, 0);
    // Row 24 lies far below the text, so this shows the whole screen was cleared to black, not
    // just the rows printed on.
    EXPECT_EQ(testing::Backgrounds(s, 24), std::string(80, '0'));
  }
}

TEST(StartUp, KeyTypedAheadDuringTheIntroductionIsTakenByItsWait) {
  TestRig rig;
  const auto& waits = RunProgram(rig, "gq");  // "g" only ends the introduction
  EXPECT_EQ(waits.size(), 2u);
}

// Whether any row of `screen` holds `text`.
bool Shows(const Screen& screen, std::string_view text) {
  for (int row = 1; row <= 25; ++row) {
    if (Row(screen, row).find(text) != std::string::npos) return true;
  }
  return false;
}

// A refusal rings its bell where the screens' own steps put it: first, over
// the refused answer, for a choice or a reading out of all reason; once its
// words are shown for a calculator's readings.
TEST(StartUp, EachRefusalRingsBeforeOrAfterItsWordsAsItsScreenDoes) {
  // Keys for a complete run with one refusal in it, the words of that refusal, and whether the
  // bell comes before them.
  struct Case {
    std::string_view keys;
    std::string_view words;
    bool bell_first;
  };
  // In the forecast scripts one answer is refused and given again: 40 becomes 29.9, x becomes r, 9
  // becomes 1. In the last script the pair 60 and 70 is refused as a whole and entered again as 70
  // and 60.
  const Case cases[] = {
      {" xq", "Choose one of the available options.", true},
      {" g40\r29.9\rr\r45\r1\r1\r\r q", "This is planet Earth, remember ?", true},
      {" g30\rx\rr\r45\r1\r1\r\r q", "Choose one of the available options.", true},
      {" g30\rr\r45\r9\r1\r1\r\r q", "Choose one of the available options.", true},
      {" r60\r70\r70\r60\r q", "Hey that's impossible, read them again.", false},
  };
  for (const Case& c : cases) {
    TestRig rig;
    rig.files.Put("nimb.cfg", "\"\",\"\"\r\n\"Reno\",\"1\"\r\n");
    RunProgram(rig, c.keys);
    // Exactly one bell also makes rung()[0] below a valid snapshot.
    ASSERT_EQ(rig.host.bells(), 1) << c.keys;
    // The snapshot is the screen at the moment of the bell, so the words must be missing from it
    // when the bell comes first.
    EXPECT_EQ(Shows(rig.host.rung()[0], c.words), !c.bell_first) << c.keys;
    const auto& pauses = rig.host.pauses();
    // The words must also appear during some pause; otherwise a bell-first case would pass with
    // the words never shown.
    EXPECT_TRUE(std::any_of(pauses.begin(), pauses.end(), [&](const Screen& s) {
      return Shows(s, c.words);
    })) << c.keys;
  }
}

}  // namespace
}  // namespace nimbrel
