/*
 * Runs the whole program from start-up against a test rig: keys are queued first, StartUp consumes
 * them, and the tests then inspect what is left. Screens are checked through the host's record of
 * waits, paper through the printer's copies, and the city file through the in-memory files.
 */
#include <gtest/gtest.h>

#include "shell/start_up.h"
#include "support/screen_text.h"
#include "support/test_rig.h"

namespace nimbrel {
namespace {

using testing::Row;
using testing::TestRig;

bool IsMainMenu(const Screen& screen) {
  return Row(screen, 9).find("<G>et a Forecast") != std::string::npos;
}

TEST(GetForecast, AMissingCityFileShowsFileNotFoundThenTheMenu) {
  TestRig rig;
  rig.host.Type(" g q");
  StartUp(rig.host, rig.printer, rig.files);
  // Each typed key answers one wait, so the four keys give indexes 0 to 3: waits[2] is the screen
  // the second space dismisses, waits[3] the one that takes q.
  const auto& waits = rig.host.waits();
  ASSERT_EQ(waits.size(), 4u);
  EXPECT_EQ(Row(waits[2], 2), "  ********  ERROR # 53   ********");
  EXPECT_EQ(Row(waits[2], 8), "  Press any key to continue...");
  EXPECT_TRUE(IsMainMenu(waits[3]));
  EXPECT_FALSE(rig.files.Has("nimb.cfg"));
}

TEST(GetForecast, FromTheMenuThroughThePrintedCopyBackToTheMenu) {
  TestRig rig;
  rig.files.Put("nimb.cfg", "\"\",\"\"\r\n");
  rig.host.Type(" GSpringfield, IL\r");  // a comma typed bare is refused...
  rig.host.Type("\"Springfield, IL\"\r30\rS\r45\r8\r1\ry\r  ");
  rig.host.Type("g29.9\rf\r-3\r2\r5\r\r q");  // ...and the town is not asked again
  StartUp(rig.host, rig.printer, rig.files);

  // Two forecasts ran, yet the town is appended once, after the entry already there.
  EXPECT_EQ(rig.files.Get("nimb.cfg"), "\"\",\"\"\r\n\"Springfield, IL\",\"1\"\r\n");
  ASSERT_EQ(rig.printer.copies().size(), 1u);
  const auto& copy = rig.printer.copies()[0];
  EXPECT_EQ(copy.at(8), "              Springfield, IL's 24 hour forecast for 12-21-2026 is:");
  EXPECT_EQ(copy.at(10), "    Clear or scattered clouds");
  EXPECT_EQ(copy.at(13), "");

  // The second forecast, not printed: band 3, falling, sky 5, wind 2.
  const auto& waits = rig.host.waits();
  // The script ends in a space and q, so the last wait is the menu and the one before it the
  // forecast.
  const Screen& second = waits[waits.size() - 2];
  EXPECT_EQ(Row(second, 10), "              Springfield, IL's 24 hour forecast for 12-21-2026 is:");
  EXPECT_EQ(Row(second, 12), "    Little change in forecast.");
  EXPECT_TRUE(IsMainMenu(waits.back()));
}

}  // namespace
}  // namespace nimbrel
