// The texts of the weather facts screen, page by page. Facts are parted by a
// row of dashes; '\n' ends a screen row inside a text (see flowed_text.h).
#pragma once

#include <string_view>

namespace nimbrel {

// Printed directly by the screen's Heading function and not through FlowedText, so a '\n' in it
// would not be padded to the right edge. Four blanks, 20 dashes and the four characters before the
// title put its first letter in column 29, and the underline below is counted from that. At 76
// characters the row stays inside 80 columns. The view points at a literal, which lives as long as
// the program, and inline lets several source files include this header and share one object.
inline constexpr std::string_view kFactsHeading =
    "    --------------------==< Weather Facts and Trivia >==--------------------";
// A separate string because it is printed in another colour than the heading. Each run of marks
// has the length of the word above it, 7, 5, 3 and 6, with one blank between them, so the marks
// cover columns 29 to 52. If the title's wording or the number of dashes before it changes, the 28
// leading blanks and these runs must change too.
inline constexpr std::string_view kFactsHeadingUnderline =
    "                            ~~~~~~~ ~~~~~ ~~~ ~~~~~~           ";

// Below the heading: clouds and pressure, and the adiabatic rate.
inline constexpr std::string_view kFactsPage1[] = {
    "  Clouds are attracted to low pressure areas; thus, you rarely see clouds under\n"
    "high pressure, where the sinking air warms up and dries out.",
    "-----",
    "  Clouds are formed from water evaporating from the earth.",
    "-----",
    "  Adiabatic Rate is the rate at which the air temperature falls with altitude.",
    "It is counted in degrees of temperature lost for every 1000 feet of rise.",
    "Below the clouds the rising air is not saturated and cools quickly; inside a\n"
    "cloud, water vapor condenses and gives off heat, so the air cools more slowly.",
    "The two rates are called the Dry and the Wet adiabatic rates.",
};

// Above the diagram: the two rates in figures.
inline constexpr std::string_view kFactsPage2[] = {
    "  Assuming you don't have fog conditions, the Dry adiabatic rate starts at",
    "the ground: rising air cools by 5.5 degrees F. per 1000 feet until it is\n"
    "saturated.  From there on up, the Wet rate is 2 to 5 degrees F. per 1000 feet.",
    "The following diagram helps explain this process:",
    "",
};

// Moist air crossing a mountain from left to right, in the stand-ins of
// shade_art.h: clouds of alternating light and medium shade, rain below them.
inline constexpr std::string_view kAdiabaticDiagram[] = {
    R"(    Wind Direction -->)",
    R"(                                           _____)",
    R"(    Above condensation level,      :=:=   /     \      As the air descends,)",
    R"(    cooling takes place at 3.3   :=:=:=  /       \     it is no longer sat-)",
    R"(    degrees F. per 1000 feet.    \ \ \  /         \    urated and therefore)",
    R"(                                      /            \   warms at 5.5 degrees)",
    R"(    Wind              :=:=:=:=:=:=:  /               \ F. per 1000 feet.)",
    R"(    Direction -->  :=:=:=:=:=:=:=: /                  \)",
    R"(                   \ \ \ \ \ \ \  / <-- Condensation   \)",
    R"(    Rising air cools \ \ \ \ \  /       Begins          \)",
    R"(    before condensation       /                          \)",
    R"(    at 5.5 degrees F.        /         (Mt. Shasta)        \)",
    R"(    per 1000 feet.         /________________________________\)",
};

// Water vapor and evapotranspiration.
inline constexpr std::string_view kFactsPage3[] = {
    "-----",
    "  Water vapor affects weather and climate in three ways:\n"
    "\n"
    "1) Unlike the other gases of the air, it condenses under normal conditions of\n"
    "   temperature and pressure, forming clouds, fog and dew, and then rain, snow\n"
    "   and hail.\n"
    "\n"
    "2) It absorbs both solar and terrestrial radiation.  By taking up part of the\n"
    "   sun's heat and much of the heat the ground gives off, it regulates the air\n"
    "   temperature: moist nights stay mild, while dry desert nights turn cold.\n"
    "\n"
    "3) It stores latent heat.  The heat taken up when water evaporates is set free\n"
    "   again when the vapor condenses, and that energy drives air masses and storms.",
    "-----",
    "  Evapotranspiration is the process by which plants return water vapor to the\n"
    "air through their leaves, together with the water that evaporates from the soil.\n"
    "Water used up this way does not flow back to the streams or the ground water,\n"
    "which is why irrigation is counted as a consumptive use of water.",
};

// The desert belts.
inline constexpr std::string_view kFactsPage4[] = {
    "-----",
    "  Our great, natural deserts are primarily around the 30 degrees north\n"
    "and 30 degrees south latitudes.  There, air that rose near the equator sinks\n"
    "back to the surface; as it sinks it warms and dries, so clouds and rain are\n"
    "rare.  These belts of high pressure lie between the trade winds, which blow\n"
    "toward the equator, and the westerlies on their poleward side.  The winds\n"
    "there are light and fickle, and the old sailing ships were often becalmed in\n"
    "them for weeks; sailors called these belts the horse latitudes.",
    "-----",
    "",
};

}  // namespace nimbrel
