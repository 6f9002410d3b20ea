// The calculators reached from the main menu of the whole program.
#include <gtest/gtest.h>

#include "shell/start_up.h"
#include "support/screen_text.h"
#include "support/test_rig.h"

namespace nimbrel {
namespace {

using testing::Row;
using testing::TestRig;

// Only this part of the row is compared, so the main menu is recognised whatever column the text
// stands in.
constexpr std::string_view kMenuRow9 = "<G>et a Forecast";

// Runs the program on `keys` (after the introduction's key, before the quit
// key) and returns the screens shown at each key wait.
const std::vector<Screen>& RunProgram(TestRig& rig, std::string_view keys) {
  rig.host.Type(" ");
  rig.host.Type(keys);
  // The test's keys must lead back to the main menu, or another screen would take this key as its
  // answer.
  rig.host.Type("q");
  StartUp(rig.host, rig.printer, rig.files);
  return rig.host.waits();
}

bool IsMainMenu(const Screen& s) {
  return Row(s, 9).find(kMenuRow9) != std::string::npos;
}

TEST(CalculatorsFromTheMenu, OverflowShowsTheErrorScreenThenTheMainMenu) {
  struct Case {
    std::string_view keys;
    std::string_view location_line;
  };
  // The first key of each string picks the calculator and the last blank leaves the error screen.
  // For 18187 °C, 18187 x 1.8 + 32 is 32768.6, which rounds down to 32768, one more than a 16-bit
  // whole number holds.
  const Case cases[] = {
      {"w0\r5000\r ", "  and it's in line number 3010"},
      {"C18187\r ", "  and it's in line number 3020"},
      {"s1e38\r\r0\r ", "  and it's in line number 3050"},
  };
  for (const Case& c : cases) {
    TestRig rig;
    const auto& waits = RunProgram(rig, c.keys);
    // With fewer than two waits the unsigned size() - 2 below would wrap round to a huge index.
    // The last wait is the main menu taking the quit key, so the error screen is the one before
    // it.
    ASSERT_GE(waits.size(), 2u);
    const Screen& error = waits[waits.size() - 2];
    EXPECT_EQ(Row(error, 2), "  ********  ERROR # 6   ********") << c.keys;
    EXPECT_EQ(Row(error, 4), c.location_line) << c.keys;
    EXPECT_EQ(Row(error, 16), "Press any key to resume with program.") << c.keys;
    EXPECT_TRUE(IsMainMenu(waits.back())) << c.keys;
  }
}

TEST(CalculatorsFromTheMenu, EveryCalculatorKeyInBothCases) {
  struct Case {
    std::string_view keys;
    int row;
    std::string_view ends_with;
  };
  // Only the end of the result row is compared here; the start differs in layout from one
  // calculator to the next.
  const Case cases[] = {
      {"w30\r5\r ", 12, "is 26 °F"},
      {"W30\r5\r ", 12, "is 26 °F"},
      {"c20\r ", 11, "equals 68 °F"},
      {"C20\r ", 11, "equals 68 °F"},
      {"f68\r ", 11, "EQUALS 20 °C"},
      {"F68\r ", 11, "EQUALS 20 °C"},
      {"r70\r60\r ", 13, "= 55 percent"},
      {"R70\r60\r ", 13, "= 55 percent"},
      {"h70\r60\r ", 16, "feet above the ground."},
      {"H70\r60\r ", 16, "feet above the ground."},
      {"s50\r\r1500\r ", 10, "is 3280 feet."},
      {"S50\r\r1500\r ", 10, "is 3280 feet."},
  };
  for (const Case& c : cases) {
    TestRig rig;
    const auto& waits = RunProgram(rig, c.keys);
    ASSERT_GE(waits.size(), 2u);
    const std::string result = Row(waits[waits.size() - 2], c.row);
    EXPECT_TRUE(result.ends_with(c.ends_with)) << c.keys << ": " << result;
    EXPECT_TRUE(IsMainMenu(waits.back())) << c.keys;
  }
}

TEST(CalculatorsFromTheMenu, SnowLevelReturnsToTheLoopAfterItsOwnPrompt) {
  TestRig rig;
  const auto& waits = RunProgram(rig, "s50\r\r1500\r ");
  const Screen& result = waits[waits.size() - 2];
  EXPECT_EQ(Row(result, 13), "  Press any key to return to menu...");
  // The other calculators show their way back in row 22. This one has its own in row 13, so row 22
  // must stay empty.
  EXPECT_EQ(Row(result, 22), "");
  EXPECT_TRUE(IsMainMenu(waits.back()));
}

}  // namespace
}  // namespace nimbrel
