// Helpers for the paged reference screens: run a screen the way the menu
// starts it, and read rows and colours of the screens shown at its key waits.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/services.h"
#include "console/colors.h"
#include "console/keys.h"
#include "support/screen_text.h"
#include "support/test_rig.h"

namespace nimbrel::testing {

// A rig whose screen is cleared in the menu's colours (black on white), as
// the dispatch leaves it before a reference screen, with `keys` keys queued:
// letters, Enter, arrows and function keys, since any key will do.
struct ReferenceRig : TestRig {
  explicit ReferenceRig(int keys) : keys(keys) {
    console.SetColor(color::kBlack, color::kWhite);
    console.ClearScreen();
    const KeyCode choices[] = {CharKey('x'), CharKey(kEnter), ScanKey(scan::kDown),
                               ScanKey(scan::kF1), CharKey(' ')};
    for (int i = 0; i < keys; ++i) host.Press(choices[i % std::size(choices)]);
  }

  // Runs `screen`, expects it to have waited once for each queued key, and
  // returns the screens shown at those waits.
  std::vector<Screen> Walk(void (*screen)(Services&)) {
    screen(services);
    EXPECT_EQ(host.waits().size(), static_cast<std::size_t>(keys));
    return host.waits();
  }

  int keys;
};

// Foreground colours of columns `from` to `to` of a row, one hex digit a cell.
inline std::string ForegroundsOf(const Screen& screen, int row, int from, int to) {
  return Foregrounds(screen, row).substr(from - 1, to - from + 1);
}

// The colours of the row's non-blank cells, each hex digit once, in order.
inline std::string InkColours(const Screen& screen, int row) {
  const std::string colours = Foregrounds(screen, row);
  std::string ink;
  for (int column = 1; column <= 80; ++column) {
    const char colour = colours[column - 1];
    if (screen.at(row, column).ch != ' ' && ink.find(colour) == std::string::npos) ink += colour;
  }
  std::sort(ink.begin(), ink.end());
  return ink;
}

// Rows `from` to 24 are empty.
inline void ExpectEmptyFrom(const Screen& screen, int from) {
  for (int row = from; row <= 24; ++row) EXPECT_EQ(Row(screen, row), "") << "row " << row;
}

// Checks which rows hold what, one character a row from row 1: ' ' an empty
// row, 't' a row of text, 'p' the prompt; the rows after the layout are empty.
inline void ExpectLayout(const Screen& screen, std::string_view layout, std::string_view prompt) {
  for (int row = 1; row <= 24; ++row) {
    const char kind = row <= static_cast<int>(layout.size()) ? layout[row - 1] : ' ';
    const std::string text = Row(screen, row);
    if (kind == 'p') {
      EXPECT_EQ(text, prompt) << "row " << row;
    } else {
      EXPECT_EQ(text.empty(), kind == ' ') << "row " << row << ": " << text;
    }
  }
}

// Every cell of the text area has the white background.
inline void ExpectWhiteBackground(const Screen& screen) {
  for (int row = 1; row <= 24; ++row) {
    EXPECT_EQ(Backgrounds(screen, row), std::string(80, '7')) << "row " << row;
  }
}

}  // namespace nimbrel::testing
