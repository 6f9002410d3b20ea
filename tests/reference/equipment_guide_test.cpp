#include <gtest/gtest.h>

#include <string>

#include "reference/reference.h"
#include "reference/screen_walk.h"

namespace nimbrel {
namespace {

using testing::ExpectLayout;
using testing::Foregrounds;
using testing::InkColours;
using testing::ReferenceRig;
using testing::Row;

constexpr std::string_view kMore = "  Press any key for more...";

std::string Times(int count, std::string_view glyph) {
  std::string run;
  for (int i = 0; i < count; ++i) run += glyph;
  return run;
}

// Foreground colours of a row as runs: {colour digit, number of cells}.
std::string Colours(std::initializer_list<std::pair<char, int>> runs) {
  std::string colours;
  for (const auto& [colour, count] : runs) colours.append(count, colour);
  return colours;
}

TEST(EquipmentGuide, FourPagesWithThePsychrometerDrawnInItsColours) {
  ReferenceRig rig(4);
  const std::vector<Screen> pages = rig.Walk(EquipmentGuide);
  ASSERT_EQ(pages.size(), 4u);

  const Screen& drawing = pages[0];
  ExpectLayout(drawing, " t  ttttttttt tttttt p", kMore);
  EXPECT_EQ(Row(drawing, 2), "                     What is a Sling Psychrometer?");
  const std::string scale = "             20          30          40          50          60";
  EXPECT_EQ(Row(drawing, 5), scale);
  EXPECT_EQ(Row(drawing, 6), "   " + Times(62, "─") + "┐");
  EXPECT_EQ(Row(drawing, 7), "  │  ░░" + Times(56, "─") + "  │");
  EXPECT_EQ(Row(drawing, 8), "  │" + std::string(62, ' ') + "│");
  EXPECT_EQ(Row(drawing, 9), "  │  ▓▓" + Times(56, "─") + "  │");
  EXPECT_EQ(Row(drawing, 10), "  └" + Times(62, "─") + "\\");
  EXPECT_EQ(Row(drawing, 11), scale + "   \\");
  EXPECT_EQ(Row(drawing, 12), std::string(67, ' ') + "\\ chain");
  EXPECT_EQ(Row(drawing, 13), std::string(68, ' ') + "~~~~~~~");
  // The heading and the first scale keep the menu's black; the drawing sets blue.
  EXPECT_EQ(InkColours(drawing, 2), "0");
  EXPECT_EQ(InkColours(drawing, 5), "0");
  EXPECT_EQ(InkColours(drawing, 6), "1");
  EXPECT_EQ(Foregrounds(drawing, 7).substr(0, 66),
            Colours({{'1', 3}, {'4', 36}, {'0', 24}, {'1', 3}}));
  EXPECT_EQ(Foregrounds(drawing, 9).substr(0, 66),
            Colours({{'1', 3}, {'4', 39}, {'0', 21}, {'1', 3}}));
  EXPECT_EQ(InkColours(drawing, 8), "1");
  EXPECT_EQ(InkColours(drawing, 10), "1");
  EXPECT_EQ(InkColours(drawing, 11), "0");
  EXPECT_EQ(InkColours(drawing, 12), "1");
  EXPECT_EQ(InkColours(drawing, 13), "1");
  EXPECT_EQ(Row(drawing, 15),
            "  This is a very basic, yet important tool for weather forecasting.  It is");
  // The last row of the text fills all 80 columns; the blank row and the
  // prompt follow it directly.
  EXPECT_EQ(Row(drawing, 20).size(), 80u);
  for (int row = 15; row <= 20; ++row) EXPECT_EQ(InkColours(drawing, row), "1") << row;
  EXPECT_EQ(InkColours(drawing, 22), "0");

  const Screen& psychrometer = pages[1];
  ExpectLayout(psychrometer, " ttttttt ttttttttt p", kMore);
  EXPECT_EQ(Row(psychrometer, 2),
            "  Evaporation from the dampened muslin causes the extra cooling, so it's");
  int note = 0;
  for (int row = 10; row <= 18; ++row) {
    const std::string text = Row(psychrometer, row);
    if (text.starts_with("  NOTE # ")) {
      EXPECT_EQ(text.substr(0, 10), "  NOTE # " + std::to_string(++note)) << row;
    } else {
      EXPECT_EQ(text.find_first_not_of(' '), 12u) << row;
    }
  }
  EXPECT_EQ(note, 4);

  const Screen& instruments = pages[2];
  ExpectLayout(instruments, " tttttt ttttttttt p", kMore);
  EXPECT_EQ(Row(instruments, 2),
            "  You need a BAROMETER.  That cannot be made, but they are usually");
  EXPECT_EQ(Row(instruments, 9),
            "  An ANEMOMETER measures wind speed and direction.  Some will record the");

  const Screen& gauges = pages[3];
  ExpectLayout(gauges, " ttttttttt tttttttt p", kMore);
  EXPECT_EQ(Row(gauges, 2),
            "  A simple RAIN GAUGE (GAGE is proper too) will tell you how much rain you");
  EXPECT_EQ(Row(gauges, 12),
            "  There are also RECORDING Rain Gauges.  These collect the water, and the");
  EXPECT_EQ(Row(gauges, 17),
            "  There's always the High and Low thermometers.  Note the temps. each day");

  for (std::size_t page = 1; page < pages.size(); ++page) {
    EXPECT_EQ(InkColours(pages[page], 2), "1") << "page " << page + 1;
  }
  for (const Screen& page : pages) testing::ExpectWhiteBackground(page);
  // The last key clears the screen once more before the menu's banner.
  ExpectLayout(rig.screen(), "", "");
  EXPECT_EQ(rig.screen().colors().fg, color::kBlue);
}

}  // namespace
}  // namespace nimbrel
