#include <gtest/gtest.h>

#include "diary/diary.h"
#include "diary/menu_box.h"
#include "shell/start_up.h"
#include "support/screen_text.h"
#include "support/test_rig.h"

namespace nimbrel {
namespace {

using testing::Foregrounds;
using testing::Row;
using testing::ScreenText;
using testing::TestRig;

std::string From30(std::string_view text) {
  return std::string(29, ' ') + std::string(text);
}

const std::string kRule = From30("──────────────────────");

TEST(DiaryMenu, TwelveLinesUnderTheFrame) {
  TestRig rig;
  DiaryState state;
  rig.host.Type("5");
  DiaryMenu(rig.services, state);
  const Screen& menu = rig.host.waits().at(0);
  const std::string expected[] = {
      From30(" Weather Database"),
      From30(" Keep track of"),
      From30(" your weather stats!"),
      "",
      kRule,
      From30(" 1) Add Weather Stats"),
      From30(" 2) Search by Month"),
      From30(" 3) Search by Year"),
      From30(" 4) Show All"),
      From30(" 5) Quit"),
      kRule,
      From30(" Select a number"),
  };
  for (int row = 8; row <= 19; ++row) {
    EXPECT_EQ(Row(menu, row), expected[row - 8]) << row;
    EXPECT_EQ(Foregrounds(menu, row).substr(29, 22), std::string(22, '1')) << row;
    EXPECT_EQ(testing::Backgrounds(menu, row), std::string(80, '7')) << row;
  }
  EXPECT_EQ(Row(menu, 7), "");
  EXPECT_EQ(Row(menu, 20), "");
  EXPECT_EQ(menu.RowText(3).substr(15, 22), "Nimbrel - version 3.50");
}

TEST(DiaryMenu, OtherKeysAreDroppedSilently) {
  TestRig rig;
  DiaryState state;
  rig.host.Type("6Q\x1b\r0a");
  rig.host.Press(ScanKey(scan::kF1));
  rig.host.Press(ScanKey(scan::kDown));
  rig.host.Type("5");
  DiaryMenu(rig.services, state);
  const auto& waits = rig.host.waits();
  ASSERT_EQ(waits.size(), 9u);
  for (const Screen& wait : waits) EXPECT_EQ(ScreenText(wait), ScreenText(waits[0]));
  EXPECT_EQ(rig.host.bells(), 0);
  EXPECT_TRUE(rig.host.pauses().empty());
}

TEST(DiaryMenu, QuitClearsTheScreen) {
  TestRig rig;
  DiaryState state;
  rig.host.Type("5");
  DiaryMenu(rig.services, state);
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(Row(rig.screen(), row), "") << row;
}

TEST(DiaryMenu, EveryVisitShowsTheSameMenu) {
  TestRig rig;
  rig.files.Put("weather.dat", "");
  rig.host.Type(" a5a2q\r5q");
  StartUp(rig.host, rig.printer, rig.files);
  const auto& waits = rig.host.waits();
  // Introduction, main menu, diary menu, main menu, diary menu, search
  // question (2 keys), diary menu, main menu.
  ASSERT_EQ(waits.size(), 9u);
  EXPECT_EQ(Row(waits[3], 9).substr(11, 16), "<G>et a Forecast");
  EXPECT_EQ(ScreenText(waits[4]), ScreenText(waits[2]));
  EXPECT_EQ(ScreenText(waits[7]), ScreenText(waits[2]));
  EXPECT_EQ(rig.host.bells(), 0);
}

TEST(MenuBox, PadsEveryRowToTheLongestLinePlusTwo) {
  TestRig rig;
  constexpr std::string_view kLines[] = {"ab", "-", "", "abcd"};
  rig.console.SetColor(4, 2);
  rig.console.ClearScreen();
  MenuBox(rig.console, 3, 75, kLines);
  for (int row = 3; row <= 6; ++row) {
    EXPECT_EQ(testing::Backgrounds(rig.screen(), row).substr(74), "777777") << row;
    EXPECT_EQ(Foregrounds(rig.screen(), row).substr(74), "111111") << row;
  }
  EXPECT_EQ(rig.screen().RowText(3).substr(74), " ab   ");
  EXPECT_EQ(rig.screen().RowText(4).substr(74), std::string(6, '\xC4'));
  EXPECT_EQ(Row(rig.screen(), 5), "");
  EXPECT_EQ(rig.screen().RowText(6).substr(74), " abcd ");
  EXPECT_EQ(Row(rig.screen(), 7), "");
}

}  // namespace
}  // namespace nimbrel
