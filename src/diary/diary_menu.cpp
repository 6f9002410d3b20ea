/*
 * Shows the diary menu and runs the chosen screen, again and again until the quit key. One table
 * ties each key to its function, so the loop itself knows nothing about the single choices. The
 * same Services and DiaryState are handed to each screen, which lets a later screen see what an
 * earlier one left there.
 */
#include <algorithm>
#include <string_view>

#include "common/shared_screens.h"
#include "diary/add_day_screen.h"
#include "diary/diary.h"
#include "diary/listings.h"
#include "diary/menu_box.h"

namespace nimbrel {

namespace {

constexpr std::string_view kDiaryMenuLines[] = {
    "Weather Database",
    "Keep track of",
    "your weather stats!",
    "",
    "-",
    "1) Add Weather Stats",
    "2) Search by Month",
    "3) Search by Year",
    "4) Show All",
    "5) Quit",
    "-",
    "Select a number",
};

struct DiaryChoice {
  char key;
  void (*run)(Services&, DiaryState&);  // none: back to the main menu
};

// The keys must match the numbers printed by kDiaryMenuLines; nothing else ties the two tables
// together.
constexpr DiaryChoice kDiaryChoices[] = {
    {'1', AddDayScreen}, {'2', MonthListing}, {'3', YearListing},
    {'4', FullListing},  {'5', nullptr},
};

// Takes keys until one is a choice; every other key is dropped silently.
const DiaryChoice& WaitForChoice(Console& console) {
  for (;;) {
    const KeyCode key = console.WaitAnyKey();
    const auto* choice = std::find_if(std::begin(kDiaryChoices), std::end(kDiaryChoices),
                                      [&](const DiaryChoice& c) { return key.Is(c.key); });
    // The reference points into a table that lives as long as the program, so it outlasts this
    // call.
    if (choice != std::end(kDiaryChoices)) return *choice;
  }
}

}  // namespace

void DiaryMenu(Services& services, DiaryState& state) {
  Console& console = services.console;
  for (;;) {
    console.ClearScreen();
    TitleFrame(console);
    MenuBox(console, 8, 30, kDiaryMenuLines);
    const DiaryChoice& choice = WaitForChoice(console);
    if (choice.run == nullptr) break;
    choice.run(services, state);
  }
  console.ClearScreen();
}

}  // namespace nimbrel
