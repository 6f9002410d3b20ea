/*
 * Prints, tabs, scrolls and clears on a screen of 25 rows and 80 columns, both counted from 1, and
 * reads rows and cells back. Text flows through rows 1 to 24 and scrolls there, while row 25 stays
 * put. A character in column 80 leaves the cursor where it is with a wrap pending, and what comes
 * next decides what becomes of that wrap.
 */
#include "console/screen.h"

#include <gtest/gtest.h>

#include <string>

#include "support/screen_text.h"

namespace nimbrel {
namespace {

using testing::Row;

TEST(ScreenTextFlow, EightyCharacterLineThenAnotherLeavesNoEmptyRow) {
  Screen screen;
  screen.PrintItem(std::string(80, 'a'));
  // The new line uses up the pending wrap, so the cursor goes down one row and not two.
  screen.NewLine();
  screen.PrintItem("next");
  EXPECT_EQ(Row(screen, 1), std::string(80, 'a'));
  EXPECT_EQ(Row(screen, 2), "next");
}

TEST(ScreenTextFlow, PendingWrapIsKeptUntilTheNextCharacter) {
  Screen screen;
  screen.PrintItem(std::string(80, 'a'));
  EXPECT_TRUE(screen.pending_wrap());
  EXPECT_EQ(screen.row(), 1);
  EXPECT_EQ(screen.column(), 80);
  screen.MoveCursor(3, 5);  // a cursor move cancels the pending wrap
  EXPECT_FALSE(screen.pending_wrap());
  screen.PrintItem("x");
  EXPECT_EQ(Row(screen, 3), "    x");
}

TEST(ScreenTextFlow, LongItemBreaksAtColumnEighty) {
  Screen screen;
  screen.PrintItem(std::string(90, 'b'));
  screen.NewLine();
  screen.PrintItem("after");
  EXPECT_EQ(Row(screen, 1), std::string(80, 'b'));
  EXPECT_EQ(Row(screen, 2), std::string(10, 'b'));
  EXPECT_EQ(Row(screen, 3), "after");
}

TEST(ScreenTextFlow, ItemThatDoesNotFitTheRestOfTheRowStartsOnTheNext) {
  Screen screen;
  screen.MoveCursor(1, 49);
  screen.PrintItem(std::string(56, 'c'));
  // Columns 49 to 80 hold 32 characters, too few for 56, so the item moves down whole and isn't
  // split. From column 71 there are exactly 10 left, enough for the second item.
  EXPECT_EQ(Row(screen, 1), "");
  EXPECT_EQ(Row(screen, 2), std::string(56, 'c'));
  // An item that just fits stays on its row.
  screen.MoveCursor(5, 71);
  screen.PrintItem(std::string(10, 'd'));
  EXPECT_EQ(Row(screen, 5), std::string(70, ' ') + std::string(10, 'd'));
}

TEST(ScreenTextFlow, NewLineOnRow24ScrollsTheTextAreaAndKeepsRow25) {
  Screen screen;
  screen.MoveCursor(25, 1);
  screen.PutChar('Z');
  for (int row = 1; row <= 24; ++row) {
    screen.MoveCursor(row, 1);
    screen.PrintItem("row" + std::to_string(row));
  }
  screen.SetColors({.fg = 1, .bg = 7});
  // The cursor is still on row 24 after the loop, so this scrolls: "row1" is lost and the cursor
  // stays on 24. The colours have to be set before it, since the new row is filled during the
  // scroll.
  screen.NewLine();
  EXPECT_EQ(Row(screen, 1), "row2");
  EXPECT_EQ(Row(screen, 23), "row24");
  EXPECT_EQ(Row(screen, 24), "");
  EXPECT_EQ(screen.at(24, 1).bg, 7);  // the new row takes the current background
  EXPECT_EQ(Row(screen, 25), "Z");
  EXPECT_EQ(screen.row(), 24);
}

TEST(ScreenTextFlow, WrappingPastTheBottomScrolls) {
  Screen screen;
  screen.MoveCursor(24, 1);
  // The 80 characters that fill row 24 move up to row 23 when the 81st needs a place.
  screen.PrintItem(std::string(85, 'e'));
  EXPECT_EQ(Row(screen, 23), std::string(80, 'e'));
  EXPECT_EQ(Row(screen, 24), std::string(5, 'e'));
}

TEST(ScreenTextFlow, EmptyTextWithNewLineLeavesABlankRow) {
  Screen screen;
  screen.PrintItem("");
  screen.NewLine();
  screen.PrintItem("x");
  EXPECT_EQ(screen.row(), 2);
  EXPECT_EQ(Row(screen, 1), "");
}

// Each row's text stands on its own, so two rows can be held and compared.
TEST(ScreenRowText, EachRowKeepsItsOwnText) {
  Screen screen;
  screen.PrintItem("first");
  screen.NewLine();
  screen.PrintItem("second");
  const std::string first = screen.RowText(1);
  EXPECT_NE(screen.RowText(1), screen.RowText(2));
  EXPECT_EQ(first.substr(0, 6), "first ");
  // RowText() gives all 80 columns, trailing blanks included, where Row() drops them.
  EXPECT_EQ(first.size(), 80u);
}

TEST(ScreenTabTo, MovesOnThisRowOrTheNext) {
  Screen screen;
  screen.MoveCursor(1, 2);
  // Column 80 is reached without writing to it, so no wrap is pending, unlike after printing a
  // character there.
  screen.TabTo(80);
  EXPECT_EQ(screen.row(), 1);
  EXPECT_EQ(screen.column(), 80);
  EXPECT_FALSE(screen.pending_wrap());

  screen.MoveCursor(3, 20);
  // Column 16 lies left of the cursor at 20, so the tab goes down to the next row.
  screen.TabTo(16);
  EXPECT_EQ(screen.row(), 4);
  EXPECT_EQ(screen.column(), 16);
}

TEST(ScreenTabTo, PassedCellsBecomeBlanksInTheCurrentColours) {
  Screen screen;
  screen.SetColors({.fg = 4, .bg = 2});
  screen.MoveCursor(2, 1);
  screen.PrintItem("ab");
  screen.TabTo(6);
  // "ab" leaves the cursor in column 3, so the tab blanks columns 3 to 5.
  EXPECT_EQ(screen.at(2, 4).bg, 2);
  EXPECT_EQ(screen.at(2, 6).bg, 0);  // the target cell itself is not written
}

TEST(ScreenClear, ClearsOnlyTheTextAreaInTheCurrentColours) {
  Screen screen;
  screen.MoveCursor(25, 1);
  screen.PutChar('K');
  screen.SetColors({.fg = 1, .bg = 7});
  screen.Clear();
  EXPECT_EQ(screen.at(24, 80).bg, 7);
  EXPECT_EQ(Row(screen, 25), "K");
  // Clearing also takes the cursor back to the top left.
  EXPECT_EQ(screen.row(), 1);
  EXPECT_EQ(screen.column(), 1);
}

}  // namespace
}  // namespace nimbrel
