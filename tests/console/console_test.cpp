/*
 * Drives the console through a rig with a scripted keyboard, a clock and a screen that can be read
 * back. A test queues its keys first, then makes the console call, then checks the returned value,
 * the screen's rows and colours, the cursor or the time gone by. Screen rows and columns count
 * from 1, while positions in the strings that hold a row's text count from 0.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#include "common/shared_screens.h"
#include "support/screen_text.h"
#include "support/test_rig.h"

namespace nimbrel {
namespace {

using testing::Row;
using testing::TestRig;

// Text that is no number and two values where one is asked for are both refused. Each refusal uses
// two rows, so the third prompt stands on row 5. The accepted 2.5 becomes the whole number 2.
TEST(PromptInput, RefusedInputIsAnsweredWithRedoFromStart) {
  TestRig rig;
  rig.host.Type("abc\r1,2\r2.5\r");
  EXPECT_EQ(rig.console.PromptInput<std::int16_t>("Number : "), 2);
  EXPECT_EQ(Row(rig.screen(), 1), "Number : abc");
  EXPECT_EQ(Row(rig.screen(), 2), "Redo from start");
  EXPECT_EQ(Row(rig.screen(), 3), "Number : 1,2");
  EXPECT_EQ(Row(rig.screen(), 4), "Redo from start");
  EXPECT_EQ(Row(rig.screen(), 5), "Number : 2.5");
  EXPECT_EQ(rig.screen().row(), 6);
  EXPECT_EQ(rig.screen().column(), 1);
}

// Typing inserts at the cursor: Left and "l" turn "helo" into "hello", Home and Delete take off
// the "h" for "H", and the backspace at the end removes the "x" before "!" is added.
TEST(PromptInput, EditingKeysChangeTheLine) {
  TestRig rig;
  rig.host.Type("helo");
  rig.host.Press(ScanKey(scan::kLeft));
  rig.host.Type("l");
  rig.host.Press(ScanKey(scan::kHome));
  rig.host.Press(ScanKey(scan::kDelete));
  rig.host.Type("H");
  rig.host.Press(ScanKey(scan::kEnd));
  rig.host.Type("x\b!\r");
  EXPECT_EQ(rig.console.PromptInput<std::string>("> "), "Hello!");
  EXPECT_EQ(Row(rig.screen(), 1), "> Hello!");
}

// Without erasing on the screen as well, the row would still read "? abcdef" though the answer is
// right.
TEST(PromptInput, DeletingLeavesNoTrailOnTheScreen) {
  TestRig rig;
  rig.host.Type("abcdef\b\b\b\r");
  EXPECT_EQ(rig.console.PromptInput<std::string>("? "), "abc");
  EXPECT_EQ(Row(rig.screen(), 1), "? abc");
}

// Both checks come after the call has returned: the flag is still set after a prompt and clear
// after WaitAnyKey.
TEST(PromptInput, ShowsTheCursorOnlyWhileTyping) {
  TestRig rig;
  rig.host.Type("1\r");
  rig.console.PromptInput<float>("");
  EXPECT_TRUE(rig.host.cursor_shown());
  rig.host.Type("x");
  rig.console.WaitAnyKey();
  EXPECT_FALSE(rig.host.cursor_shown());
}

TEST(PromptInput, LineRunningPastColumnEightyWrapsAndScrolls) {
  TestRig rig;
  // From column 71 the prompt's eight characters end in column 78, which leaves room for two of
  // the twenty letters; the other 18 wrap.
  rig.console.MoveCursor(24, 71);
  rig.host.Type(std::string(20, 'w') + "\r");
  EXPECT_EQ(rig.console.PromptInput<std::string>("Prompt: "), std::string(20, 'w'));
  // The wrap scrolled once, and Enter moved on to a fresh bottom row.
  EXPECT_EQ(Row(rig.screen(), 22), std::string(70, ' ') + "Prompt: " + std::string(2, 'w'));
  EXPECT_EQ(Row(rig.screen(), 23), std::string(18, 'w'));
  EXPECT_EQ(Row(rig.screen(), 24), "");
}

// The prompt fills row 1 exactly. The pending wrap and Enter together must move the cursor down
// one row, not two.
TEST(PromptInput, AnEmptyAnswerAfterAPromptEndingInColumnEightyLeavesNoEmptyRow) {
  TestRig rig;
  rig.host.Type("\r");
  rig.console.PromptInput<std::string>(std::string(80, 'p'));
  EXPECT_EQ(rig.screen().row(), 2);
  EXPECT_EQ(rig.screen().column(), 1);
}

TEST(PromptInput, ALineTooLongIsError23) {
  TestRig rig;
  // No Enter follows: the length alone raises the error.
  rig.host.Type(std::string(256, '9'));
  rig.host.Type("k");  // the key that ends the error screen
  EXPECT_THROW(rig.console.PromptInput<std::string>(""), ReturnToMainMenu);
  EXPECT_EQ(Row(rig.screen(), 5), "  Line buffer overflow");
}

// Pause only looks at the key, so PollKey still finds it afterwards. The times can be compared
// exactly because they are read from the rig's host.
TEST(Pause, AKeyEndsThePauseAndStaysQueued) {
  TestRig rig;
  rig.host.PressLater(CharKey('g'), 500);
  const auto start = rig.host.Now();
  rig.console.Pause(2);
  EXPECT_EQ(rig.host.Now() - start, Host::Milliseconds{500});
  EXPECT_EQ(rig.console.PollKey(), CharKey('g'));
}

TEST(Pause, RunsItsFullTimeWithoutAKey) {
  TestRig rig;
  const auto start = rig.host.Now();
  rig.console.Pause(2);
  EXPECT_EQ(rig.host.Now() - start, Host::Milliseconds{2000});
  // An empty KeyCode means that no key is waiting.
  EXPECT_EQ(rig.console.PollKey(), KeyCode{});
}

// Each wait must use up one whole key, so two waits leave nothing in the queue.
TEST(WaitAnyKey, ArrowAndFunctionKeysCount) {
  TestRig rig;
  rig.host.Press(ScanKey(scan::kUp));
  rig.host.Press(ScanKey(scan::kF1));
  rig.console.WaitAnyKey();
  rig.console.WaitAnyKey();
  EXPECT_EQ(rig.console.PollKey(), KeyCode{});
}

TEST(TitleFrame, DrawsTheBannerOnAWhiteScreen) {
  TestRig rig;
  TitleFrame(rig.console);
  const Screen& s = rig.screen();
  EXPECT_EQ(
      Row(s, 1), "╔" + [] {
        std::string bar;
        // The bar character takes three bytes in UTF-8, so it is appended as a string; 78 of them
        // and two corners make 80 columns.
        for (int i = 0; i < 78; ++i) bar += "═";
        return bar;
      }() + "╗");
  EXPECT_EQ(Row(s, 3).substr(0, 3 + 14), "║" + std::string(14, ' '));
  EXPECT_EQ(std::string(s.RowText(3).substr(15, 22)), "Nimbrel - version 3.50");
  EXPECT_EQ(s.at(3, 16).fg, 6);
  EXPECT_EQ(s.at(3, 1).fg, 1);
  EXPECT_EQ(s.at(4, 18).fg, 6);
  EXPECT_EQ(s.RowText(4).substr(17, 1) != " ", true);
  // RowText holds code page 437 bytes, where 0xBA is the double vertical line that Row gives as
  // UTF-8.
  EXPECT_EQ(s.RowText(4)[79], '\xBA');
  EXPECT_EQ(s.RowText(4)[78], ' ');
  EXPECT_EQ(testing::Backgrounds(s, 24), std::string(80, '7'));
  // The last character drawn stands in column 80 and the cursor has not yet moved on, so it still
  // reports row 6.
  EXPECT_TRUE(s.pending_wrap());
  EXPECT_EQ(s.row(), 6);
  EXPECT_EQ(s.colors().fg, 1);
}

TEST(ReturnToMenuPrompt, WritesOnRow22FromColumn18) {
  TestRig rig;
  TitleFrame(rig.console);
  rig.host.Type(" ");
  ReturnToMenuPrompt(rig.console);
  EXPECT_EQ(Row(rig.screen(), 22), std::string(19, ' ') + "Press any key to return to menu...");
  // The first visible letter is in column 20, after 19 blanks. It is drawn in colour 0, and the
  // colour that TitleFrame left, 1, is back afterwards.
  EXPECT_EQ(rig.screen().at(22, 20).fg, 0);
  EXPECT_EQ(rig.screen().colors().fg, 1);
}

}  // namespace
}  // namespace nimbrel
