#include <gtest/gtest.h>

#include "shell/start_up.h"
#include "support/screen_text.h"
#include "support/test_rig.h"

namespace nimbrel {
namespace {

using testing::Foregrounds;
using testing::Row;
using testing::TestRig;

// Runs the whole program on the scripted keys; the last must quit.
const std::vector<Screen>& RunProgram(TestRig& rig, std::string_view keys) {
  rig.host.Type(keys);
  StartUp(rig.host, rig.printer, rig.files);
  return rig.host.waits();
}

TEST(StartUp, IntroductionRowsLandWhereTheTextFlowPutsThem) {
  TestRig rig;
  const Screen intro = RunProgram(rig, " q").at(0);
  EXPECT_EQ(Row(intro, 7), "");
  EXPECT_EQ(Row(intro, 8),
            "     The following is a good amateur grade weather related program.  Since");
  EXPECT_EQ(Row(intro, 10),
            "possibly be nearly as accurate as a meteorologist.  However, the forecasting");
  EXPECT_EQ(Row(intro, 11),
            "this program does is based on known weather principles, and is accurate north");
  EXPECT_EQ(Row(intro, 13), "prediction accuracy.");
  EXPECT_EQ(Row(intro, 14), "");
  EXPECT_EQ(Row(intro, 15).substr(0, 24), "     To run the sections");
  EXPECT_EQ(Row(intro, 20), "E)quipment area of the main menu.");
  EXPECT_EQ(Row(intro, 21), "");
  EXPECT_EQ(Row(intro, 22), "  Press any key to continue...");
  EXPECT_EQ(intro.at(8, 6).fg, 1);
  EXPECT_EQ(intro.at(22, 3).fg, 0);
}

TEST(MainMenu, ShowsBothColumnsUnderTheBanner) {
  TestRig rig;
  const Screen menu = RunProgram(rig, " q").at(1);
  EXPECT_EQ(Row(menu, 9), std::string(11, ' ') + "<G>et a Forecast" + std::string(15, ' ') +
                              "<W>ind Chill Factor");
  EXPECT_EQ(Row(menu, 15), std::string(42, ' ') + "<V>arious Weather Facts/Trivia");
  EXPECT_EQ(Row(menu, 21), std::string(11, ' ') + "<Q>uit");
  for (int row : {7, 8, 10, 12, 14, 16, 18, 20, 22}) EXPECT_EQ(Row(menu, row), "") << row;
  EXPECT_EQ(Foregrounds(menu, 9).substr(11, 16), std::string(16, '0'));
  EXPECT_EQ(menu.row(), 22);
  EXPECT_EQ(menu.column(), 49);
}

TEST(MainMenu, RefusedKeysBeepShowTheRedNoticeAndTheMenuAgain) {
  for (std::string_view key : {"x", "7", "\r", "\x1b"}) {
    TestRig rig;
    rig.host.Type(" ");
    rig.host.Type(key);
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
  EXPECT_EQ(rig.host.Now(), Host::Milliseconds{700});
}

TEST(MainMenu, ScanKeysAreRefused) {
  TestRig rig;
  rig.host.Type(" ");
  rig.host.Press(ScanKey(scan::kF1));
  rig.host.Press(ScanKey(scan::kUp));
  rig.host.Type("q");
  StartUp(rig.host, rig.printer, rig.files);
  EXPECT_EQ(rig.host.bells(), 2);
}

TEST(Farewell, LeavesTheThankYouOnBlackWithCyanCurrent) {
  for (std::string_view quit : {"q", "Q"}) {
    TestRig rig;
    rig.host.Type(" ");
    rig.host.Type(quit);
    StartUp(rig.host, rig.printer, rig.files);
    const Screen& s = rig.host.shown();
    EXPECT_EQ(Row(s, 1), "");
    EXPECT_EQ(Row(s, 2), " Thank you for using Nimbrel!");
    for (int row = 3; row <= 24; ++row) EXPECT_EQ(Row(s, row), "") << row;
    EXPECT_EQ(s.row(), 11);
    EXPECT_EQ(s.column(), 1);
    EXPECT_EQ(s.colors().fg, 3);
    EXPECT_EQ(s.colors().bg, 0);
    EXPECT_EQ(testing::Backgrounds(s, 24), std::string(80, '0'));
  }
}

TEST(StartUp, KeyTypedAheadDuringTheIntroductionIsTakenByItsWait) {
  TestRig rig;
  const auto& waits = RunProgram(rig, "gq");  // "g" only ends the introduction
  EXPECT_EQ(waits.size(), 2u);
}

}  // namespace
}  // namespace nimbrel
