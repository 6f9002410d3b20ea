/*
 * Checks the national humidity map twice: as the finished page on the screen, and as the table of
 * sketch rows it is drawn from. The first test compares the page cell by cell, title, legend and
 * prompt included. The second turns each sketch into shaded cells with ShadedRow and tests rules
 * that should outlast a redrawn map: its size, the characters it may use and where the three
 * humidity classes may lie.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "reference/humidity_map_art.h"
#include "reference/reference.h"
#include "reference/screen_walk.h"
#include "reference/shade_art.h"
#include "support/screen_expect.h"

namespace nimbrel {
namespace {

using testing::ReferenceRig;
using testing::ScreenIs;

// The three shades as single bytes, shown as ░, ▒ and ▓ in the page's legend. Where char is signed
// these values are negative, so compare them with other chars and not with numbers such as 0xB0.
constexpr char kArid = '\xB0';
constexpr char kSubhumid = '\xB1';
constexpr char kHumid = '\xB2';

// The title, the legend, two blank rows and the 19 rows of the map make 23 rows, and the prompt
// shares the last of them with the map.
TEST(HumidityMap, OnePageWithTitleLegendMapAndThePromptOnTheMapsLastRow) {
  ReferenceRig rig(1);
  // Copies the page out of the walk's result; at() throws if there is none, so the test fails
  // instead of reading past the end.
  const Screen page = rig.Walk(HumidityMap).at(0);
  // In the last colour row the two b before the k show that the prompt starts at column 2,
  // counting from 0, and leaves the cells before it alone. Its 25 characters end at column 26,
  // clear of the map, which begins at column 35 on that row.
  EXPECT_TRUE(ScreenIs(page, R"(
                         National Humidity Map
   ░ = Arid   ▒ = Subhumid, requires special farming practices   ▓ = Humid


   ******************************************
   *▓▓▓▓▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▓▓▓▓▓*********                  **
   *▓▓▓▓▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▓▓▓▓▓▓▓▓▓▓▓▓* *****            *▓▓*
   *▓▓▓▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▓▓▓▓▓▓▓▓▓▓▓*▓▓▓***      ******▓▓▓▓▓***
   *▓▓▓▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▓▓▓▓▓▓▓▓▓▓▓*▓▓▓▓*    *****▓▓▓▓▓▓**
   *▓▓▓▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▓▓▓▓▓▓▓▓▓▓▓*▓▓▓▓******▓▓▓▓▓▓▓▓▓**
   *▓▓▒▒▒▒▒▒░░▒▒▒░░░▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓*
    *▓▒▒▒░░░░▒▒░░░▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓*
     *▒▒▒░░░░░▒▒░░▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓*
      *▒▒▒░░░░░░▒▒░░▒▒░░▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓*
       *▒▒░░░░░░░▒▒░░░░▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓*
        *▒▒░░░░░░░░░▒░░░▒▒▒░▒▒▒▒▒▒▒▒▒▒▒▒▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓*
          **▒░░░░░░░░░░░░░░░░▒▒░░░▒▒▒▒▒▒▒▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓*
              *************▒▒▒░░▒▒▒▒▒▒▒▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓*
                            *░░░▒▒▒▒▒▒▒▓▓▓**************▓▓*
                               *░▒▒▒▒▒▒▓▓*      *▓*    *▓▓▓*
                                 *▒▒▒▒▒▒*              *▓▓▓*
                                  *▒▒▒▒*               *▓▓*
  Press any key for menu...        *▒▒*                 *▓▓)",
                       R"(
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb


bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbkkkkkkkkkkkkkkkkkkkkkkkkkbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb)"));
  testing::ExpectWhiteBackground(page);
}

TEST(HumidityMap, ArtKeepsToItsBoundsAndPlacesTheClassesWestToEast) {
  // Stops here on a wrong count, as row 1 is indexed directly at the end.
  ASSERT_EQ(std::size(kHumidityMapArt), 19u);
  std::size_t widest = 0;
  for (std::string_view sketch : kHumidityMapArt) {
    const std::string row = ShadedRow(sketch);
    SCOPED_TRACE(testing::Utf8(row));
    // A row of nothing but spaces gives npos, the largest size_t, which passes the lower bound but
    // fails the upper one.
    const std::size_t lead = row.find_first_not_of(' ');
    EXPECT_GE(lead, 3u);
    EXPECT_LE(lead, 35u);
    // One byte is one cell, so the size of a row is its width in columns.
    widest = std::max(widest, row.size());
    // Finds the first character that is not a space, a border asterisk or one of the three shades;
    // npos means there is none.
    EXPECT_EQ(row.find_first_not_of(std::string(" *") + kArid + kSubhumid + kHumid),
              std::string::npos);
    // Humid in the east: the easternmost shaded cell of every shaded row.
    const std::size_t east = row.find_last_of(std::string() + kArid + kSubhumid + kHumid);
    // The top border has asterisks and no shading, so it has no easternmost cell, and indexing
    // with npos would be out of range.
    if (east != std::string::npos) {
      EXPECT_EQ(row[east], kHumid);
    }
    // Arid only in the western half.
    const std::size_t last_arid = row.find_last_of(kArid);
    // Rows without an arid cell, such as the northern ones, have to be skipped, because npos would
    // fail the comparison below.
    if (last_arid != std::string::npos) {
      EXPECT_LT(last_arid, 40u);
    }
  }
  // An exact width, so the map can neither grow towards the 80th column nor shrink unnoticed.
  EXPECT_EQ(widest, 77u);
  // Humid on the north-west coast, subhumid over the plains behind it.
  EXPECT_EQ(ShadedRow(kHumidityMapArt[1])[4], kHumid);
  // Row 1 begins with three spaces and the border at column 3, so column 4 above is the first
  // shaded cell, on the coast, and column 20 is well inland.
  EXPECT_EQ(ShadedRow(kHumidityMapArt[1])[20], kSubhumid);
}

}  // namespace
}  // namespace nimbrel
