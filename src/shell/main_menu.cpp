#include "shell/main_menu.h"

#include <new>
#include <string>

#include "common/shared_screens.h"
#include "console/colors.h"
#include "console/error_codes.h"
#include "shell/dispatch.h"
#include "shell/locations.h"

namespace nimbrel {

namespace {

struct MenuRow {
  int row;
  std::string_view left;   // from column 12
  std::string_view right;  // from column 43
};

constexpr MenuRow kMenuRows[] = {
    {9, "<G>et a Forecast", "<W>ind Chill Factor"},
    {11, "<R>elative Humidity", "<N>ational Humidity Map"},
    {13, "<H>eight to Clouds", "<T>emps - Hi & Low"},
    {15, "", "<V>arious Weather Facts/Trivia"},
    {17, "<E>quipment (basic)", "<D>ocumentation"},
    {19, "<A>dd/Search Database", "<S>now Level"},
    {21, "<Q>uit", ""},
};

// A command that ran out of memory has given it all back as it unwound; the
// error trap says so, and the menu comes back.
void ReportOutOfMemory(FaultSink& faults) {
  try {
    faults.Raise(error::kOutOfMemory, location::kCommandOutOfMemory);
  } catch (const ReturnToMainMenu&) {
  }
}

}  // namespace

void DrawMainMenu(Console& console) {
  console.SetColor(color::kBlack);
  for (const MenuRow& item : kMenuRows) {
    console.MoveCursor(item.row, 12);
    console.PrintText(item.left, Ending::kStay);
    console.MoveCursor(item.row, 43);
    console.PrintText(item.right, Ending::kStay);
  }
  console.MoveCursor(22, 1);
}

KeyCode MenuKeyWait(Console& console) {
  console.PrintText(std::string(48, ' '), Ending::kStay);
  return console.WaitAnyKey();
}

void MainMenuTop(ProgramState& state) {
  Console& console = state.services.console;
  for (;;) {
    TitleFrame(console);
    DrawMainMenu(console);
    const KeyCode menu_key = MenuKeyWait(console);
    try {
      if (Dispatch(menu_key, state) == AfterCommand::kQuit) return;
    } catch (const ReturnToMainMenu&) {
      // The error trap abandoned the command; the menu is drawn afresh.
    } catch (const std::bad_alloc&) {
      ReportOutOfMemory(state.services.faults);
    }
  }
}

}  // namespace nimbrel
