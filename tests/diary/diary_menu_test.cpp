/*
 * Drives the diary menu with scripted keys and checks the screens recorded at the key waits,
 * together with bells and pauses. Keys are typed before DiaryMenu or StartUp is called, because
 * the call runs until the script has led it out again. A screen is kept for each wait, so the
 * position in waits() follows from counting the keys. The last test calls MenuBox directly,
 * without keys.
 */
#include <gtest/gtest.h>

#include "diary/diary.h"
#include "diary/menu_box.h"
#include "shell/start_up.h"
#include "support/screen_expect.h"
#include "support/screen_text.h"
#include "support/test_rig.h"

namespace nimbrel {
namespace {

using testing::Foregrounds;
using testing::kTitleFrameRows;
using testing::Row;
using testing::ScreenIs;
using testing::ScreenText;
using testing::TestRig;

TEST(DiaryMenu, TwelveLinesUnderTheFrame) {
  TestRig rig;
  DiaryState state;
  rig.host.Type("5");
  DiaryMenu(rig.services, state);
  const Screen& menu = rig.host.waits().at(0);
  EXPECT_TRUE(ScreenIs(menu, kTitleFrameRows + R"(

                              Weather Database
                              Keep track of
                              your weather stats!

                             ──────────────────────
                              1) Add Weather Stats
                              2) Search by Month
                              3) Search by Year
                              4) Show All
                              5) Quit
                             ──────────────────────
                              Select a number)"));
  // The box is blue on white across its width, and white to the screen's
  // edges.
  for (int row = 8; row <= 19; ++row) {
    EXPECT_EQ(Foregrounds(menu, row).substr(29, 22), std::string(22, '1')) << row;
    EXPECT_EQ(testing::Backgrounds(menu, row), std::string(80, '7')) << row;
  }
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
  // Six typed keys, F1, Down and the final 5 make nine waits. A key that opened something or was
  // swallowed without a new wait would change the count.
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
  EXPECT_TRUE(ScreenIs(rig.screen(), ""));
}

TEST(DiaryMenu, EveryVisitShowsTheSameMenu) {
  TestRig rig;
  // The search opens the diary before it asks its question, so the file has to exist, even if
  // empty, or an error screen would come up instead.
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
  // The longest line has 4 characters, so the box is 6 wide and reaches from column 75 to the
  // right edge at 80. The single dash becomes a rule across the full width, and the empty text a
  // blank row.
  constexpr std::string_view kLines[] = {"ab", "-", "", "abcd"};
  // Other colours are set first to show that the box brings its own, for its blank cells too.
  rig.console.SetColor(4, 2);
  rig.console.ClearScreen();
  MenuBox(rig.console, 3, 75, kLines);
  for (int row = 3; row <= 6; ++row) {
    EXPECT_EQ(testing::Backgrounds(rig.screen(), row).substr(74), "777777") << row;
    EXPECT_EQ(Foregrounds(rig.screen(), row).substr(74), "111111") << row;
  }
  EXPECT_TRUE(ScreenIs(rig.screen(), R"(


                                                                           ab
                                                                          ──────

                                                                           abcd)"));
}

}  // namespace
}  // namespace nimbrel
