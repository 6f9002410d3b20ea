#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reference/reference.h"
#include "reference/screen_walk.h"

namespace nimbrel {
namespace {

using testing::ExpectLayout;
using testing::InkColours;
using testing::ReferenceRig;
using testing::Row;

constexpr std::string_view kMore = " Press any key for more...";
const std::string kTildes = "    " + std::string(70, '~');

// Rows from row 1 down to the prompt, which is black after a blank row; all
// other text is blue.
void ExpectPage(const Screen& page, const std::vector<std::string>& rows) {
  const int prompt_row = static_cast<int>(rows.size()) + 2;
  for (int row = 1; row <= 24; ++row) {
    const std::string expected = row <= static_cast<int>(rows.size()) ? rows[row - 1]
                                 : row == prompt_row                  ? std::string(kMore)
                                                                      : "";
    EXPECT_EQ(Row(page, row), expected) << "row " << row;
    EXPECT_EQ(InkColours(page, row), expected.empty()    ? ""
                                     : row == prompt_row ? "0"
                                                         : "1")
        << "row " << row;
  }
}

TEST(Documentation, FivePagesEachEndedByThePromptAndAClearedScreen) {
  ReferenceRig rig(5);
  const std::vector<Screen> pages = rig.Walk(Documentation);
  ASSERT_EQ(pages.size(), 5u);

  const Screen& about = pages[0];
  ExpectLayout(about, " t tttt t tttt ttttt p", kMore);
  EXPECT_EQ(Row(about, 2), "                      Nimbrel");
  EXPECT_EQ(Row(about, 4),
            "    I created this program out of an interest in Water Resources, Weather,");
  const std::string_view kFiles[] = {"NIMB350.EXE", "NIMB350.DOC", "NIMB.CFG", "WEATHER.DAT"};
  for (int row = 11; row <= 14; ++row) {
    EXPECT_NE(Row(about, row).find(kFiles[row - 11]), std::string::npos) << Row(about, row);
  }
  EXPECT_EQ(Row(about, 16),
            "    This program will run on an IBM or somewhat close compatible with a");
  std::string text;
  for (int row = 16; row <= 19; ++row) text += Row(about, row) + " ";
  EXPECT_NE(text.find("README"), std::string::npos);
  EXPECT_EQ(Row(about, 20), "    Just type 'NIMB350' to start the program.");
  EXPECT_EQ(InkColours(about, 22), "0");

  ExpectPage(
      pages[1],
      {"", "", kTildes, "                           Revision Information", kTildes, "",
       "   Version 3.0 : Main Features", "   - Weather Forecasting", "   - Wind Chill",
       "   - Fahrenheit to Celsius", "   - Celsius to Fahrenheit", "",
       "   Version 3.10, added features:", "   - Height to the clouds calculation",
       "   - 15 percent more weather predicting data", "   - Dew Point Slope Interpolation"});
  ExpectPage(
      pages[2],
      {"", "", "   Version 3.20, added features:", "   - Printing of forecast",
       "   - Cleaned up redundant code", "   - 10 percent more weather predicting data", "", "",
       "   Version 3.30, added features:", "   - National Humidity Map",
       "   - National High and Low records, by city", "   - Added more color, more eye-appeal",
       "   - Implemented rather extensive error capturing routines", ""});
  ExpectPage(pages[3], {"", "   Version 3.40, added features:",
                        "   - Equipment required area which displays pictures and/or text of the",
                        "     most most necessary weather predicting tools.",
                        "   - Weather Facts and Trivia area for your information.",
                        "   - More printer and input/output error trapping.", "", "",
                        "   Version 3.50, added features:",
                        "   - Database to add your own weather statistics.  You can also search",
                        "     the database for previously entered information.",
                        "   - Created a configuration file so people only have to",
                        "     add the name of their city once.",
                        "   - More info in the Weather Trivia and the Equipment Required areas.",
                        "   - Snow elevation calculator.", "   - More error trapping."});
  ExpectPage(pages[4],
             {"", "   Future ideas:", "   - Possibly a sunrise - sunset calculator.", "", ""});

  for (const Screen& page : pages) testing::ExpectWhiteBackground(page);
  // The last page is cleared too before the menu's banner.
  ExpectLayout(rig.screen(), "", "");
  EXPECT_EQ(rig.screen().colors().fg, color::kBlue);
}

}  // namespace
}  // namespace nimbrel
