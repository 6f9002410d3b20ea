// Helpers for the paged reference screens: run a screen the way the menu
// starts it, and check the screens shown at its key waits.
#pragma once

#include <gtest/gtest.h>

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
