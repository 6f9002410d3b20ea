/*
 * Walks the guide to weather instruments and compares its four pages with drawn copies of the
 * screen, in text and in colour. The rig runs the guide through Walk, which returns one Screen for
 * each page with its prompt still showing; the rig's own screen then holds what the guide leaves
 * for the menu. Only the first page has a picture, and so needs more than blue text and a black
 * prompt. The other three are plain text, where the checks guard the wording, the line breaks and
 * the row the prompt lands on.
 */
#include <gtest/gtest.h>

#include <string>

#include "reference/reference.h"
#include "reference/screen_walk.h"
#include "support/screen_expect.h"

namespace nimbrel {
namespace {

using testing::ExpectLayout;
using testing::ReferenceRig;
using testing::ScreenIs;

// The drawings are raw string literals, so the backslashes of the chain on the first page stand
// for themselves and need no escaping. A literal ends at the first closing parenthesis followed
// directly by a double quote, so that pair can't appear in the page text; the parentheses in
// "(distilled)" and "(GAGE is proper too)" do no harm, as a space follows them. Box and shade
// characters take several bytes in the source but fill one cell, so each is matched by one colour
// letter.
TEST(EquipmentGuide, FourPagesWithThePsychrometerDrawnInItsColours) {
  // The 4 is the number of pages and has to agree with the size check below.
  ReferenceRig rig(4);
  // The pages are kept as separate Screens, so they can still be compared after the guide has
  // cleared its screen. From here on rig.screen() shows only the state after the last key.
  const std::vector<Screen> pages = rig.Walk(EquipmentGuide);
  // Stops the test if a page is missing, since pages[0] to pages[3] are indexed below. In the
  // first page's colour rows each thermometer is three b for the frame, a run of r, a run of k and
  // three b for the frame again. The red run is the column of the thermometer, and the upper one,
  // the wet bulb, is the shorter, in keeping with the text, which says that the wet bulb reads
  // lower than or equal to the dry one. Changing either length changes the temperature the picture
  // shows against its scale.
  ASSERT_EQ(pages.size(), 4u);
  // The heading and the first scale keep the menu's black; the drawing sets
  // blue, with the red and black of the two thermometers. The last row of the
  // text fills all 80 columns; the blank row and the prompt follow it directly.
  EXPECT_TRUE(ScreenIs(pages[0], R"(

                     What is a Sling Psychrometer?


             20          30          40          50          60
   ──────────────────────────────────────────────────────────────┐
  │  ░░────────────────────────────────────────────────────────  │
  │                                                              │
  │  ▓▓────────────────────────────────────────────────────────  │
  └──────────────────────────────────────────────────────────────\
             20          30          40          50          60   \
                                                                   \ chain
                                                                    ~~~~~~~

  This is a very basic, yet important tool for weather forecasting.  It is
made of two thermometers mounted side by side on a frame that is swung by a
chain or handle.  The top one has its bulb covered with muslin: this is the wet
bulb.  The other, the dry bulb, reads the air temperature.  Dampen the muslin,
swing the psychrometer around for 60 seconds, then read both thermometers at
once.  The wet-bulb reading will be lower than or equal to the dry-bulb reading.

  Press any key for more...)",
                       R"(

kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk


kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrkkkkkkkkkkkkkkkkkkkkkkkkbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrkkkkkkkkkkkkkkkkkkkkkbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

kkkkkkkkkkkkkkkkkkkkkkkkkkk)"));
  // The notes hang: "  NOTE # 1: " is 12 columns wide, and the lines that continue a note start
  // with 12 spaces, which are blue cells like the rest. "temperature of the air." is 23
  // characters, so its colour row has 12 + 23 = 35 letters. The prompt has two leading spaces in
  // this guide, not the one of the documentation pages, and both belong to it: its row is 2 + 25 =
  // 27 letters of k.
  EXPECT_TRUE(ScreenIs(pages[1], R"(

  Evaporation from the dampened muslin causes the extra cooling, so it's
impossible for the wet bulb to read higher than the dry bulb.  The drier the
air, the faster the water evaporates and the bigger the difference.  When both
read the same, the air is saturated: the relative humidity is 100 percent.  A
chart, or the Relative Humidity and Height to Clouds choices of this program,
will turn the two readings into the relative humidity and the cloud height.
You can easily make one at home from two good thermometers and some muslin.

  NOTE # 1: Wet the muslin with demineralized (distilled) water only; the
            minerals in tap water build up in the cloth and spoil the reading.
  NOTE # 2: Keep the psychrometer and its water outside, out of the sun, for
            at least four hours before use, so that both are at the
            temperature of the air.
  NOTE # 3: The results are accurate only above freezing.  Below 32 degrees F.
            the water on the bulb freezes and the readings mislead.
  NOTE # 4: The muslin must be open around the base of the wet bulb, so that
            the air flows freely over the whole of the wet cloth.

  Press any key for more...)",
                       R"(

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

kkkkkkkkkkkkkkkkkkkkkkkkkkk)"));
  // The prompt comes one blank row after the text, wherever that ends. Counted from the row after
  // the opening parenthesis, it is on row 22 of the first page, 20 of the second, 19 here and 21
  // of the last. A line added to or taken from a page therefore moves its prompt, in both
  // drawings. The closing sentence describes another part of the program, the forecast's question
  // about the wind direction, which the print tests answer; if that question goes, this text has
  // to change with it.
  EXPECT_TRUE(ScreenIs(pages[2], R"(

  You need a BAROMETER.  That cannot be made, but they are usually
inexpensive.  A barometer measures the weight of the air above you, and its
changes tell you what is coming: rising pressure usually brings fair weather,
falling pressure brings clouds and rain.  Note the reading and which way it
is moving each time you look.  When the pressure falls fast while the
humidity rises, a storm may be on its way.

  An ANEMOMETER measures wind speed and direction.  Some will record the
highest gust and the average speed of the day.  Strictly speaking, its cups
spin with the wind to give the speed, while a wind vane beside them shows the
direction the wind blows from.  Mount it high and clear of buildings and
trees, which slow the wind and make it swirl; a mast above the roof works
well.  The direction matters to the forecaster as much as the speed: over
most of the country, winds from the west bring more rain and snow than winds
from the north, which bring colder and drier air.  That is why the forecast
in this program asks you for the wind direction.

  Press any key for more...)",
                       R"(

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

kkkkkkkkkkkkkkkkkkkkkkkkkkk)"));
  // The paragraph on the High and Low thermometers follows the one before it without a blank row,
  // and only its two-space indent sets it apart. The last sentence quotes a choice of the main
  // menu, <A>dd/Search Database, so renaming that choice means changing the guide and this drawing
  // too.
  EXPECT_TRUE(ScreenIs(pages[3], R"(

  A simple RAIN GAUGE (GAGE is proper too) will tell you how much rain you
received.  Set it level, in an open spot away from buildings and trees; keep
it at least twice as far from any obstacle as the obstacle is tall, so that
nothing shelters it or drips into it.  Read it at the same time each day,
then empty it.  Snow is measured as the water it holds: take out the funnel
and the inner tube so the snow falls into the outer can, bring the can
indoors, let the snow melt and measure the water.  As a rough guide,
10 inches of snow melts down to about 1 inch of water, but wet snow holds more
water and dry, powdery snow much less.

  There are also RECORDING Rain Gauges.  These collect the water, and the
amount is recorded as it falls, on a paper chart turned by a clock or in an
electronic memory.  The record shows not only how much rain fell, but also
when it fell and how hard: a steep rise on the chart means a heavy downpour.
Many use a small tipping bucket that empties itself each time it fills.
  There's always the High and Low thermometers.  Note the temps. each day
before you reset them, and keep the highs and lows in this program's weather
diary: choose <A>dd/Search Database on the main menu.

  Press any key for more...)",
                       R"(

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

kkkkkkkkkkkkkkkkkkkkkkkkkkk)"));

  // The letters in the drawings give the text's colour only, and the white behind it is checked
  // here for each page. The pages saved by the walk are used, because the rig's screen no longer
  // holds them.
  for (const Screen& page : pages) testing::ExpectWhiteBackground(page);
  // The last key clears the screen once more before the menu's banner.
  ExpectLayout(rig.screen(), "", "");
  // Each page ends in a black prompt and the first also draws in red, so blue here shows that
  // neither colour is left set when the guide returns.
  EXPECT_EQ(rig.screen().colors().fg, color::kBlue);
}

}  // namespace
}  // namespace nimbrel
