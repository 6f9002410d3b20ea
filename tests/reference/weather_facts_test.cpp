#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "reference/reference.h"
#include "reference/screen_walk.h"

namespace nimbrel {
namespace {

using testing::ExpectEmptyFrom;
using testing::InkColours;
using testing::ReferenceRig;
using testing::Row;

bool StartsWith(const std::string& row, std::string_view start) {
  return row.starts_with(start);
}

// The last column of the row that is not blank.
int Width(const Screen& page, int row) {
  return static_cast<int>(page.RowText(row).find_last_not_of(' ') + 1);
}

// Each page starts on row 2 below one blank row and ends with the magenta
// prompt on `prompt_row` after a blank row; its text from `blue_from` is blue.
void ExpectPageFrame(const Screen& page, int prompt_row, std::string_view prompt,
                     int blue_from = 2) {
  EXPECT_EQ(Row(page, 1), "");
  for (int row = blue_from; row < prompt_row - 1; ++row) {
    EXPECT_EQ(InkColours(page, row), Row(page, row).empty() ? "" : "1") << "row " << row;
  }
  EXPECT_EQ(Row(page, prompt_row - 1), "");
  EXPECT_EQ(Row(page, prompt_row), prompt);
  EXPECT_EQ(InkColours(page, prompt_row), "5");
  ExpectEmptyFrom(page, prompt_row + 1);
  testing::ExpectWhiteBackground(page);
}

TEST(WeatherFacts, FourPagesWithTheHeadingFactsDiagramAndPrompts) {
  ReferenceRig rig(4);
  const std::vector<Screen> pages = rig.Walk(WeatherFacts);
  ASSERT_EQ(pages.size(), 4u);
  constexpr std::string_view kMore = "  Press any key for more...";

  const Screen& facts = pages[0];
  ExpectPageFrame(facts, 17, kMore, 4);
  EXPECT_EQ(Row(facts, 2),
            "    --------------------==< Weather Facts and Trivia >==--------------------");
  EXPECT_EQ(InkColours(facts, 2), "5");
  EXPECT_EQ(Row(facts, 3), "                            ~~~~~~~ ~~~~~ ~~~ ~~~~~~");
  EXPECT_EQ(InkColours(facts, 3), "9");
  EXPECT_EQ(Row(facts, 4), "");
  EXPECT_EQ(Row(facts, 5), "");
  EXPECT_EQ(Row(facts, 6),
            "  Clouds are attracted to low pressure areas; thus, you rarely see clouds under");
  EXPECT_NE(Row(facts, 7), "");
  EXPECT_EQ(Row(facts, 8), "-----");
  EXPECT_EQ(Row(facts, 9), "  Clouds are formed from water evaporating from the earth.");
  EXPECT_EQ(Row(facts, 10), "-----");
  EXPECT_EQ(Row(facts, 11),
            "  Adiabatic Rate is the rate at which the air temperature falls with altitude.");
  for (int row = 12; row <= 15; ++row) EXPECT_NE(Row(facts, row), "") << row;

  const Screen& diagram = pages[1];
  ExpectPageFrame(diagram, 22, kMore);
  EXPECT_EQ(Row(diagram, 2),
            "  Assuming you don't have fog conditions, the Dry adiabatic rate starts at");
  EXPECT_NE(Row(diagram, 3), "");
  EXPECT_NE(Row(diagram, 4), "");
  EXPECT_EQ(Row(diagram, 5), "The following diagram helps explain this process:");
  EXPECT_EQ(Row(diagram, 6), "");
  EXPECT_EQ(Row(diagram, 7), "    Wind Direction -->");
  EXPECT_EQ(Row(diagram, 8), std::string(43, ' ') + "_____");
  const struct {
    int row;
    std::string_view left;
  } kLeftLabels[] = {
      {9, "    Above condensation level,"},
      {10, "    cooling takes place at 3.3"},
      {11, "    degrees F. per 1000 feet."},
      {13, "    Wind "},
      {14, "    Direction -->"},
      {16, "    Rising air cools"},
      {17, "    before condensation"},
      {18, "    at 5.5 degrees F."},
      {19, "    per 1000 feet.         /________________________________\\"},
  };
  for (const auto& label : kLeftLabels) {
    EXPECT_TRUE(StartsWith(Row(diagram, label.row), label.left)) << Row(diagram, label.row);
  }
  EXPECT_EQ(Width(diagram, 19), 61);
  const std::string_view kRightLabels[] = {"As the air descends,", "it is no longer sat-",
                                           "urated and therefore", "warms at 5.5 degrees",
                                           "F. per 1000 feet."};
  for (int row = 9; row <= 13; ++row) {
    EXPECT_TRUE(Row(diagram, row).ends_with(kRightLabels[row - 9])) << Row(diagram, row);
  }
  EXPECT_NE(Row(diagram, 15).find("<-- Condensation"), std::string::npos);
  EXPECT_NE(Row(diagram, 16).find("Begins"), std::string::npos);
  EXPECT_NE(Row(diagram, 18).find("(Mt. Shasta)"), std::string::npos);
  EXPECT_NE(Row(diagram, 9).find("░▒"), std::string::npos);
  EXPECT_NE(Row(diagram, 14).find("░▒░▒"), std::string::npos);
  int widest = 0;
  for (int row = 7; row <= 19; ++row) widest = std::max(widest, Width(diagram, row));
  EXPECT_EQ(widest, 75);

  const Screen& vapor = pages[2];
  ExpectPageFrame(vapor, 21, kMore);
  EXPECT_EQ(Row(vapor, 2), "-----");
  EXPECT_EQ(Row(vapor, 3), "  Water vapor affects weather and climate in three ways:");
  std::string points;
  for (int row = 4; row <= 14; ++row) points += Row(vapor, row).substr(0, 3);
  EXPECT_NE(points.find("1) "), std::string::npos);
  EXPECT_LT(points.find("1) "), points.find("2) "));
  EXPECT_LT(points.find("2) "), points.find("3) "));
  EXPECT_NE(Row(vapor, 14), "");
  EXPECT_EQ(Row(vapor, 15), "-----");
  EXPECT_EQ(Row(vapor, 16),
            "  Evapotranspiration is the process by which plants return water vapor to the");
  EXPECT_NE(Row(vapor, 19), "");

  const Screen& deserts = pages[3];
  ExpectPageFrame(deserts, 13, "  Press any key for menu...");
  EXPECT_EQ(Row(deserts, 2), "-----");
  EXPECT_EQ(Row(deserts, 3),
            "  Our great, natural deserts are primarily around the 30 degrees north");
  EXPECT_NE(Row(deserts, 9), "");
  EXPECT_EQ(Row(deserts, 10), "-----");
  EXPECT_EQ(Row(deserts, 11), "");

  // The last prompt leaves the page on the screen for the menu's banner to clear.
  EXPECT_EQ(Row(rig.screen(), 13), "  Press any key for menu...");
  EXPECT_EQ(rig.screen().colors().fg, color::kBlue);
}

}  // namespace
}  // namespace nimbrel
