// The texts of the equipment guide, page by page; '\n' ends a screen row
// inside a text (see flowed_text.h).
#pragma once

#include <string_view>

namespace nimbrel {

// Kept out of the page arrays because it is printed above the drawing, while the first page comes
// below it. The pages that follow hold 6, 17, 16 and 18 rows, counting each '\n' and each end of a
// text as one row; the second, for example, has 7 rows of text, a blank one and notes of 2, 3, 2
// and 2 rows. The first is short because it shares its place with the drawing, with no page break
// between them. Rows are broken by hand, so a reworded paragraph needs its '\n' moved to keep
// every row within 80 columns.
inline constexpr std::string_view kPsychrometerHeading =
    "                     What is a Sling Psychrometer?";

// Below the drawing; the last row fills all 80 columns.
inline constexpr std::string_view kEquipmentPage1[] = {
    "  This is a very basic, yet important tool for weather forecasting.  It is\n"
    "made of two thermometers mounted side by side on a frame that is swung by a\n"
    "chain or handle.  The top one has its bulb covered with muslin: this is the wet\n"
    "bulb.  The other, the dry bulb, reads the air temperature.  Dampen the muslin,\n"
    "swing the psychrometer around for 60 seconds, then read both thermometers at\n"
    "once.  The wet-bulb reading will be lower than or equal to the dry-bulb reading.",
};

// Using the psychrometer, and four notes.
inline constexpr std::string_view kEquipmentPage2[] = {
    "  Evaporation from the dampened muslin causes the extra cooling, so it's\n"
    "impossible for the wet bulb to read higher than the dry bulb.  The drier the\n"
    "air, the faster the water evaporates and the bigger the difference.  When both\n"
    "read the same, the air is saturated: the relative humidity is 100 percent.  A\n"
    "chart, or the Relative Humidity and Height to Clouds choices of this program,\n"
    "will turn the two readings into the relative humidity and the cloud height.\n"
    "You can easily make one at home from two good thermometers and some muslin.",
    "",
    "  NOTE # 1: Wet the muslin with demineralized (distilled) water only; the\n"
    "            minerals in tap water build up in the cloth and spoil the reading.",
    "  NOTE # 2: Keep the psychrometer and its water outside, out of the sun, for\n"
    "            at least four hours before use, so that both are at the\n"
    "            temperature of the air.",
    "  NOTE # 3: The results are accurate only above freezing.  Below 32 degrees F.\n"
    "            the water on the bulb freezes and the readings mislead.",
    "  NOTE # 4: The muslin must be open around the base of the wet bulb, so that\n"
    "            the air flows freely over the whole of the wet cloth.",
};

// The barometer and the anemometer.
inline constexpr std::string_view kEquipmentPage3[] = {
    "  You need a BAROMETER.  That cannot be made, but they are usually \n"
    "inexpensive.  A barometer measures the weight of the air above you, and its\n"
    "changes tell you what is coming: rising pressure usually brings fair weather,\n"
    "falling pressure brings clouds and rain.  Note the reading and which way it\n"
    "is moving each time you look.  When the pressure falls fast while the\n"
    "humidity rises, a storm may be on its way.",
    "",
    "  An ANEMOMETER measures wind speed and direction.  Some will record the\n"
    "highest gust and the average speed of the day.  Strictly speaking, its cups\n"
    "spin with the wind to give the speed, while a wind vane beside them shows the\n"
    "direction the wind blows from.  Mount it high and clear of buildings and\n"
    "trees, which slow the wind and make it swirl; a mast above the roof works\n"
    "well.  The direction matters to the forecaster as much as the speed: over\n"
    "most of the country, winds from the west bring more rain and snow than winds\n"
    "from the north, which bring colder and drier air.  That is why the forecast\n"
    "in this program asks you for the wind direction.",
};

// Rain gauges and the high and low thermometers.
inline constexpr std::string_view kEquipmentPage4[] = {
    "  A simple RAIN GAUGE (GAGE is proper too) will tell you how much rain you\n"
    "received.  Set it level, in an open spot away from buildings and trees; keep\n"
    "it at least twice as far from any obstacle as the obstacle is tall, so that\n"
    "nothing shelters it or drips into it.  Read it at the same time each day,\n"
    "then empty it.  Snow is measured as the water it holds: take out the funnel\n"
    "and the inner tube so the snow falls into the outer can, bring the can\n"
    "indoors, let the snow melt and measure the water.  As a rough guide,\n"
    "10 inches of snow melts down to about 1 inch of water, but wet snow holds more\n"
    "water and dry, powdery snow much less.",
    "",
    "  There are also RECORDING Rain Gauges.  These collect the water, and the\n"
    "amount is recorded as it falls, on a paper chart turned by a clock or in an\n"
    "electronic memory.  The record shows not only how much rain fell, but also\n"
    "when it fell and how hard: a steep rise on the chart means a heavy downpour.\n"
    "Many use a small tipping bucket that empties itself each time it fills.",
    "  There's always the High and Low thermometers.  Note the temps. each day\n"
    "before you reset them, and keep the highs and lows in this program's weather\n"
    "diary: choose <A>dd/Search Database on the main menu.",
};

}  // namespace nimbrel
