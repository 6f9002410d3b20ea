// The built-in documentation, page by page: why the program exists and what
// it needs, then the revision history and the ideas for later versions.
// '\n' ends a screen row inside a text (see flowed_text.h).
#pragma once

#include <string_view>

namespace nimbrel {

// One element is one text, not always one row: a paragraph is a single element with '\n' between
// its rows and none after its last, because the end of the text ends that row. An empty element
// stands for a blank row. Counted so, the two four-row paragraphs and the twelve other elements
// make 20 rows. Count the same way when adding lines, since the page is printed whole before the
// page break comes.
inline constexpr std::string_view kAboutPage[] = {
    "",
    "                      Nimbrel",
    "",
    "    I created this program out of an interest in Water Resources, Weather,\n"
    "    and Climate.  Watching the sky, taking readings and learning what they\n"
    "    foretell is a rewarding pastime, and this program grew out of a general\n"
    "    admiration of our natural resources.",
    "",
    "    The program comes with these files:",
    "",
    "        NIMB350.EXE    the program itself",
    "        NIMB350.DOC    this documentation, to read or to print",
    "        NIMB.CFG       the city file, which keeps the name of your town",
    "        WEATHER.DAT    the weather diary, which keeps your daily records",
    "",
    "    This program will run on an IBM or somewhat close compatible with a\n"
    "    minimum of 384k of memory and CGA graphics.  It is menu driven, so you\n"
    "    need no long document to use it.  For help, or to report a problem, see\n"
    "    the README file.",
    "    Just type 'NIMB350' to start the program.",
};

// Kept apart because the first revision page uses it twice, above and below its title, and the two
// rules must match. It has to stand before that page, whose constant initializer reads it.
inline constexpr std::string_view kRevisionRule =
    "    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~";

// Unlike the paragraphs of the page before, each row here is an element of its own, 15 in all with
// the blank ones, so a line can be added or dropped without touching any '\n'.
inline constexpr std::string_view kRevisionPage1[] = {
    "",
    kRevisionRule,
    "                           Revision Information",
    kRevisionRule,
    "",
    "   Version 3.0 : Main Features",
    "   - Weather Forecasting",
    "   - Wind Chill",
    "   - Fahrenheit to Celsius",
    "   - Celsius to Fahrenheit",
    "",
    "   Version 3.10, added features:",
    "   - Height to the clouds calculation",
    "   - 15 percent more weather predicting data",
    "   - Dew Point Slope Interpolation",
};

// Opens and closes with a blank row, and two blank rows part the versions: 13 rows in all.
inline constexpr std::string_view kRevisionPage2[] = {
    "",
    "   Version 3.20, added features:",
    "   - Printing of forecast",
    "   - Cleaned up redundant code ",
    "   - 10 percent more weather predicting data",
    "",
    "",
    "   Version 3.30, added features:",
    "   - National Humidity Map",
    "   - National High and Low records, by city",
    "   - Added more color, more eye-appeal",
    "   - Implemented rather extensive error capturing routines",
    "",
};

// An item too long for one row goes on in a second element, indented by two more columns so that
// it lines up under the item's words rather than its dash. Nothing wraps the text here, so an edit
// that lengthens a row must move words into the next element by hand. This page has no blank row
// at its top.
inline constexpr std::string_view kRevisionPage3[] = {
    "   Version 3.40, added features:",
    "   - Equipment required area which displays pictures and/or text of the",
    "     most most necessary weather predicting tools.",
    "   - Weather Facts and Trivia area for your information.",
    "   - More printer and input/output error trapping.",
    "",
    "",
    "   Version 3.50, added features:",
    "   - Database to add your own weather statistics.  You can also search",
    "     the database for previously entered information. ",
    "   - Created a configuration file so people only have to",
    "     add the name of their city once.",
    "   - More info in the Weather Trivia and the Equipment Required areas.",
    "   - Snow elevation calculator.",
    "   - More error trapping.",
};

// The last page, and the shortest at 4 rows; the two empty elements leave blank rows between the
// single idea and the prompt of the page break.
inline constexpr std::string_view kFutureIdeasPage[] = {
    "   Future ideas:",
    "   - Possibly a sunrise - sunset calculator.",
    "",
    "",
};

}  // namespace nimbrel
