/*
 * Prints the introduction as a run of items and then waits for a key. The items share one cursor,
 * so their order and endings decide where each screen row breaks. Neither the screen nor the
 * colour is set here: the text appears below what is already shown, in the current colour.
 */
#include "shell/introduction.h"

#include "common/shared_screens.h"
#include "console/colors.h"

namespace nimbrel {

namespace {

// With kStay the next item goes on from where this one stopped. The meteorologist sentence ends at
// column 50 and the 26 characters after it reach 76, which leaves four columns on that row.
struct Item {
  std::string_view text;
  Ending ending;
};

// Printed by the text flow under the banner; the inner runs of blanks make
// each screen row end between words.
constexpr Item kItems[] = {
    {"", Ending::kNewLine},
    {"", Ending::kNewLine},
    {"     The following is a good amateur grade weather related program.  Since",
     Ending::kNewLine},
    {"the weather is as complex as the common cold, a program like this cannot", Ending::kNewLine},
    {"possibly be nearly as accurate as a meteorologist.", Ending::kStay},
    {"  However, the forecasting", Ending::kStay},
    {"this program does is based on known weather principles, and is accurate north   of the "
     "equator.  I've recently added some unique algorithms to increase         prediction "
     "accuracy.",
     Ending::kNewLine},
    {"", Ending::kNewLine},
    {"     To run the sections: 'Height to the Clouds and Relative Humidity' you will need a tool "
     "called a Psychrometer. This simple tool gives the relation between  the air temperature, "
     "(known as the Dry Bulb) and the evaporation cooling",
     Ending::kNewLine},
    {"(known as the Wet Bulb) temperature.  If you do not have that tool, not to      worry!  You "
     "can build a simple home version, and the instructions are in the    E)quipment area of the "
     "main menu.",
     Ending::kNewLine},
};

}  // namespace

// The long items carry no padding code like FlowedText; their blanks are typed in, counted from
// column 1. In the item beginning "this program does", "north" ends at column 77 and three blanks
// fill the row to 80, so rewording a text means counting its blanks again.
void Introduction(Console& console) {
  for (const Item& item : kItems) console.PrintText(item.text, item.ending);
  ClosingPrompt(console, color::kBlack, "  Press any key to continue...");
}

}  // namespace nimbrel
