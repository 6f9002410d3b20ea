/*
 * Runs the weather facts screen from start to end and compares its four pages, cell by cell in
 * text and colour, with literal screens. ReferenceRig supplies the white screen and the keys, and
 * Walk returns the snapshot taken at each wait. The pages replace one another instead of
 * scrolling, so no earlier prompt is left in view. After the snapshots, the test looks at the live
 * screen to see what the menu will find when the last key has been taken.
 */
#include <gtest/gtest.h>

#include <string>

#include "reference/reference.h"
#include "reference/screen_walk.h"
#include "support/screen_expect.h"

namespace nimbrel {
namespace {

using testing::ReferenceRig;
using testing::Row;
using testing::ScreenIs;

TEST(WeatherFacts, FourPagesWithTheHeadingFactsDiagramAndPrompts) {
  // The four queued keys are the letter x, Enter, the down arrow and F1, so the last page is left
  // with a key that carries no character.
  ReferenceRig rig(4);
  // The screen runs to its end inside Walk. The pages are copies made at the waits, while
  // rig.screen() used at the end of the test is the state after the last key.
  const std::vector<Screen> pages = rig.Walk(WeatherFacts);
  // Walk's own count check does not stop the test, so this one guards the indexing up to pages[3].
  ASSERT_EQ(pages.size(), 4u);
  // Each page starts on row 2 below one blank row and ends with the magenta
  // prompt after a blank row; the text is blue, under a magenta and light
  // blue heading.
  EXPECT_TRUE(ScreenIs(pages[0], R"(

    --------------------==< Weather Facts and Trivia >==--------------------
                            ~~~~~~~ ~~~~~ ~~~ ~~~~~~


  Clouds are attracted to low pressure areas; thus, you rarely see clouds under
high pressure, where the sinking air warms up and dries out.
-----
  Clouds are formed from water evaporating from the earth.
-----
  Adiabatic Rate is the rate at which the air temperature falls with altitude.
It is counted in degrees of temperature lost for every 1000 feet of rise.
Below the clouds the rising air is not saturated and cools quickly; inside a
cloud, water vapor condenses and gives off heat, so the air cools more slowly.
The two rates are called the Dry and the Wet adiabatic rates.

  Press any key for more...)",
                       R"(

mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB


bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

mmmmmmmmmmmmmmmmmmmmmmmmmmm)"));
  // The diagram takes the 13 rows from 7 to 19, under four rows of text and a blank one, and two
  // blank rows set it off from the prompt on row 22. The shaded characters are three bytes each in
  // this source but one cell on the screen, so the colour string has one letter for each of them.
  // Its letters also cover the blanks inside and to the left of the drawing, which are printed in
  // the text colour.
  EXPECT_TRUE(ScreenIs(pages[1], R"(

  Assuming you don't have fog conditions, the Dry adiabatic rate starts at
the ground: rising air cools by 5.5 degrees F. per 1000 feet until it is
saturated.  From there on up, the Wet rate is 2 to 5 degrees F. per 1000 feet.
The following diagram helps explain this process:

    Wind Direction -->
                                           _____
    Above condensation level,      ░▒░▒   /     \      As the air descends,
    cooling takes place at 3.3   ░▒░▒░▒  /       \     it is no longer sat-
    degrees F. per 1000 feet.    \ \ \  /         \    urated and therefore
                                      /            \   warms at 5.5 degrees
    Wind              ░▒░▒░▒░▒░▒░▒░  /               \ F. per 1000 feet.
    Direction -->  ░▒░▒░▒░▒░▒░▒░▒░ /                  \
                   \ \ \ \ \ \ \  / <-- Condensation   \
    Rising air cools \ \ \ \ \  /       Begins          \
    before condensation       /                          \
    at 5.5 degrees F.        /         (Mt. Shasta)        \
    per 1000 feet.         /________________________________\


  Press any key for more...)",
                       R"(

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

bbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb


mmmmmmmmmmmmmmmmmmmmmmmmmmm)"));
  // Two rows here fill all 80 columns: the one ending in "storms." on row 14 and the one ending in
  // "soil." on row 17. The row after each must follow directly. If the full width and the line
  // break both moved the cursor down, a blank row would appear and the prompt would slip from row
  // 21.
  EXPECT_TRUE(ScreenIs(pages[2], R"(

-----
  Water vapor affects weather and climate in three ways:

1) Unlike the other gases of the air, it condenses under normal conditions of
   temperature and pressure, forming clouds, fog and dew, and then rain, snow
   and hail.

2) It absorbs both solar and terrestrial radiation.  By taking up part of the
   sun's heat and much of the heat the ground gives off, it regulates the air
   temperature: moist nights stay mild, while dry desert nights turn cold.

3) It stores latent heat.  The heat taken up when water evaporates is set free
   again when the vapor condenses, and that energy drives air masses and storms.
-----
  Evapotranspiration is the process by which plants return water vapor to the
air through their leaves, together with the water that evaporates from the soil.
Water used up this way does not flow back to the streams or the ground water,
which is why irrigation is counted as a consumptive use of water.

  Press any key for more...)",
                       R"(

bbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbb

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

mmmmmmmmmmmmmmmmmmmmmmmmmmm)"));
  // The last page differs in its prompt, which names the menu instead of more pages, and in the
  // two blank rows above it. Its text ends on row 10, so the prompt lands on row 13, the row read
  // again from the live screen below.
  EXPECT_TRUE(ScreenIs(pages[3], R"(

-----
  Our great, natural deserts are primarily around the 30 degrees north
and 30 degrees south latitudes.  There, air that rose near the equator sinks
back to the surface; as it sinks it warms and dries, so clouds and rain are
rare.  These belts of high pressure lie between the trade winds, which blow
toward the equator, and the westerlies on their poleward side.  The winds
there are light and fickle, and the old sailing ships were often becalmed in
them for weeks; sailors called these belts the horse latitudes.
-----


  Press any key for menu...)",
                       R"(

bbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbb


mmmmmmmmmmmmmmmmmmmmmmmmmmm)"));
  // The comparisons above give only a letter for the colour of the text, so the background is
  // checked apart, over all 24 rows of each page, including the rows below the prompt.
  for (const Screen& page : pages) testing::ExpectWhiteBackground(page);

  // The last prompt leaves the page on the screen for the menu's banner to clear.
  EXPECT_EQ(Row(rig.screen(), 13), "  Press any key for menu...");
  // The prompt is magenta, yet the current colour is blue once the screen returns: the colour is
  // put back after the prompt, and whatever prints next without setting its own starts in blue.
  EXPECT_EQ(rig.screen().colors().fg, color::kBlue);
}

}  // namespace
}  // namespace nimbrel
