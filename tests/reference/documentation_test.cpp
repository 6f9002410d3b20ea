/*
 * Walks the program's documentation from its first page to its last and compares each page, text
 * and colours, with a drawn copy of the screen. Walk runs the page function on the rig's screen
 * and hands back one Screen for each page, caught while its prompt is still up. ScreenIs then
 * takes two drawings that must be kept in step: the text, and a letter for the colour of each
 * cell. What the function leaves behind is read from rig.screen() once the walk is over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reference/reference.h"
#include "reference/screen_walk.h"
#include "support/screen_expect.h"

namespace nimbrel {
namespace {

using testing::ExpectLayout;
using testing::ReferenceRig;
using testing::ScreenIs;

// In the colour drawings b is blue and k is black. The letters cover a row's leading spaces too: "
// Future ideas:" is 3 spaces and 13 characters, so its row has 16 letters. A changed line of text
// therefore needs its colour row changed to the same length, and a blank row has to stay blank in
// both drawings.
TEST(Documentation, FivePagesEachEndedByThePromptAndAClearedScreen) {
  // The 5 is the number of pages, as in the size check below, so a page added to the documentation
  // changes both.
  ReferenceRig rig(5);
  const std::vector<Screen> pages = rig.Walk(Documentation);
  // An ASSERT, not an EXPECT, because the checks below index pages[0] to pages[4] and would read
  // past the end of a shorter vector.
  ASSERT_EQ(pages.size(), 5u);
  // The data files named in the text are ones the program really uses: the print tests put
  // nimb.cfg and weather.dat in place before they start it. The prompt has one leading space here,
  // so its colour row is 1 + 25 = 26 letters of k.
  EXPECT_TRUE(ScreenIs(pages[0], R"(

                      Nimbrel

    I created this program out of an interest in Water Resources, Weather,
    and Climate.  Watching the sky, taking readings and learning what they
    foretell is a rewarding pastime, and this program grew out of a general
    admiration of our natural resources.

    The program comes with these files:

        NIMB350.EXE    the program itself
        NIMB350.DOC    this documentation, to read or to print
        NIMB.CFG       the city file, which keeps the name of your town
        WEATHER.DAT    the weather diary, which keeps your daily records

    This program will run on an IBM or somewhat close compatible with a
    minimum of 384k of memory and CGA graphics.  It is menu driven, so you
    need no long document to use it.  For help, or to report a problem, see
    the README file.
    Just type 'NIMB350' to start the program.

 Press any key for more...)",
                       R"(

bbbbbbbbbbbbbbbbbbbbbbbbbbbbb

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

kkkkkkkkkkkkkkkkkkkkkkkkkk)"));
  // Two blank rows come before the ruled heading, where the first page has only one.
  EXPECT_TRUE(ScreenIs(pages[1], R"(


    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
                           Revision Information
    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~

   Version 3.0 : Main Features
   - Weather Forecasting
   - Wind Chill
   - Fahrenheit to Celsius
   - Celsius to Fahrenheit

   Version 3.10, added features:
   - Height to the clouds calculation
   - 15 percent more weather predicting data
   - Dew Point Slope Interpolation

 Press any key for more...)",
                       R"(


bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbb

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

kkkkkkkkkkkkkkkkkkkkkkkkkk)"));
  // Rows 7 and 8, counted from the one after the opening parenthesis, are blank here but hold
  // "Version 3.0" and "Weather Forecasting" on the page before, so a screen not cleared between
  // the two would show up there.
  EXPECT_TRUE(ScreenIs(pages[2], R"(


   Version 3.20, added features:
   - Printing of forecast
   - Cleaned up redundant code
   - 10 percent more weather predicting data


   Version 3.30, added features:
   - National Humidity Map
   - National High and Low records, by city
   - Added more color, more eye-appeal
   - Implemented rather extensive error capturing routines


 Press any key for more...)",
                       R"(


bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb


bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb


kkkkkkkkkkkkkkkkkkkkkkkkkk)"));
  // Wrapped items continue six columns in, under the text and not under the dash, and those spaces
  // count in the colour rows.
  EXPECT_TRUE(ScreenIs(pages[3], R"(

   Version 3.40, added features:
   - Equipment required area which displays pictures and/or text of the
     most most necessary weather predicting tools.
   - Weather Facts and Trivia area for your information.
   - More printer and input/output error trapping.


   Version 3.50, added features:
   - Database to add your own weather statistics.  You can also search
     the database for previously entered information.
   - Created a configuration file so people only have to
     add the name of their city once.
   - More info in the Weather Trivia and the Equipment Required areas.
   - Snow elevation calculator.
   - More error trapping.

 Press any key for more...)",
                       R"(

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb


bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbb

kkkkkkkkkkkkkkkkkkkkkkkkkk)"));
  // The prompt follows the text instead of keeping to a fixed row: it is on row 7 here and on row
  // 18 of the page before. Rows 4 to 6 are blank, while the page before has text on them, so they
  // too would show anything left uncleared.
  EXPECT_TRUE(ScreenIs(pages[4], R"(

   Future ideas:
   - Possibly a sunrise - sunset calculator.



 Press any key for more...)",
                       R"(

bbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb



kkkkkkkkkkkkkkkkkkkkkkkkkk)"));

  // The colour letters above stand for the text's colour, so the background is checked separately,
  // page by page.
  for (const Screen& page : pages) testing::ExpectWhiteBackground(page);
  // The last page is cleared too before the menu's banner.
  ExpectLayout(rig.screen(), "", "");
  // The prompts are black, so this fails if the last one leaves its own colour set for whatever is
  // drawn next.
  EXPECT_EQ(rig.screen().colors().fg, color::kBlue);
}

}  // namespace
}  // namespace nimbrel
