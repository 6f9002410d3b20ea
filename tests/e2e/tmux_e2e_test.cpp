// The program inside tmux: the screen as tmux holds it, and keys as tmux
// sends them to the programs in its windows.
#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/support/repeated.h"
#include "e2e/support/tmux_session.h"

namespace nimbrel::e2e {
namespace {

TEST(TmuxEndToEnd, ScreensColoursAndEditingKeysInsideTmux) {
  TmuxSession tmux;
  ASSERT_TRUE(tmux.Start());
  SCOPED_TRACE("TERM=" + tmux.TerminalType());
  ASSERT_TRUE(tmux.WaitForText(22, "  Press any key to continue..."));
  EXPECT_EQ(tmux.RowText(1), "╔" + Repeated("═", 78) + "╗");
  EXPECT_NE(tmux.RowWithColours(3).find("\x1b[33mNimbrel - version 3.50"), std::string::npos)
      << "the title in brown";

  tmux.SendText(" ");
  ASSERT_TRUE(tmux.WaitForText(9, "           <G>et a Forecast"));
  tmux.SendText("c");
  ASSERT_TRUE(tmux.WaitForText(9, "Enter degrees Celsius:"));
  // "05", a 2 put before it, its last digit taken away again, and a
  // function key that does nothing here: 20.
  tmux.SendText("05");
  for (std::string_view key : {"Home", "2", "End", "Left", "DC", "F1", "Enter"}) {
    tmux.SendKey(key);
  }
  ASSERT_TRUE(tmux.WaitForText(11, "20 °C equals 68 °F"));
  EXPECT_EQ(tmux.RowText(11), std::string(23, ' ') + "20 °C equals 68 °F");
  EXPECT_NE(tmux.RowWithColours(11).find("\x1b[31m"), std::string::npos) << "the result in red";

  ASSERT_TRUE(tmux.WaitForText(22, "  Press any key to return to menu..."));
  tmux.SendKey("F1");
  ASSERT_TRUE(tmux.WaitForText(21, "<Q>uit"));
  tmux.SendText("q");
  EXPECT_EQ(tmux.WaitForExit(), 0);
  // tmux's own notice of the ended program, written on the last row, may
  // have pushed the farewell up a row.
  const std::vector<std::string> rows = tmux.Rows();
  EXPECT_NE(std::find(rows.begin(), rows.end(), " Thank you for using Nimbrel!"), rows.end());
}

}  // namespace
}  // namespace nimbrel::e2e
