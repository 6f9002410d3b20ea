/*
 * Turns print, colour and cursor calls into changes to one screen model in memory, and hands that
 * model to the host before a bell, a blocking wait or each step of line input. Printing alone
 * shows nothing until a Flush. Keys arrive from the host in one shared queue, which polls, waits,
 * pauses and line input read from the front, so a key that one of them leaves there is met by the
 * next.
 */
#include "console/console.h"

#include "console/error_codes.h"
#include "console/line_conversion.h"
#include "console/line_editor.h"
#include "console/locations.h"
#include "console/number_format.h"

namespace nimbrel {

void Console::ClearScreen() {
  screen_.Clear();
}

void Console::SetColor(int foreground) {
  // Starts from the colours in force, so the background stays as it was; the mask keeps 0 to 15,
  // so 17 becomes 1.
  Colors colors = screen_.colors();
  colors.fg = static_cast<std::uint8_t>(foreground & 15);
  screen_.SetColors(colors);
}

void Console::SetColor(int foreground, int background) {
  SetColor(foreground);
  Colors colors = screen_.colors();
  colors.bg = static_cast<std::uint8_t>(background & 7);
  screen_.SetColors(colors);
}

// No screen reads the border back and a terminal has none to show, so the
// border colour is taken and set nowhere.
void Console::SetColor(int foreground, int background, int /*border*/) {
  SetColor(foreground, background);
}

void Console::MoveCursor(int row, int column) {
  screen_.MoveCursor(row, column);
}

void Console::PrintText(std::string_view cp437, Ending ending) {
  screen_.PrintItem(cp437);
  if (ending == Ending::kNewLine) screen_.NewLine();
}

void Console::PrintNumber(int whole, Ending ending) {
  PrintText(FormatWhole(whole), ending);
}

void Console::TabTo(int column) {
  screen_.TabTo(column);
}

void Console::Beep() {
  // Shows what was printed so far, so that the bell does not ring over an older picture.
  Flush(false);
  host_.Bell();
}

KeyCode Console::PollKey() {
  if (keys_.empty()) host_.WaitForKeys(Host::Milliseconds{0}, keys_);
  if (keys_.empty()) return {};
  const KeyCode key = keys_.front();
  keys_.pop_front();
  return key;
}

KeyCode Console::WaitAnyKey() {
  Flush(false);
  while (keys_.empty()) host_.WaitForKeys(std::nullopt, keys_);
  return PollKey();
}

void Console::Pause(int seconds) {
  Flush(false);
  const auto deadline = host_.Now() + Host::Milliseconds{seconds * 1000};
  // Keys typed before the pause began do not end it: only a key pressed
  // during the pause does.
  host_.TakeArrivedKeys(keys_);
  const std::size_t queued = keys_.size();
  while (keys_.size() == queued) {
    // The time left is worked out afresh on each pass, since the wait may come back early with no
    // key.
    const auto now = host_.Now();
    if (now >= deadline) return;
    host_.WaitForKeys(deadline - now, keys_);
  }
}

void Console::PauseForTakenKey(int seconds, const KeyFilter& takes) {
  Flush(false);
  const auto deadline = host_.Now() + Host::Milliseconds{seconds * 1000};
  host_.TakeArrivedKeys(keys_);
  // Queued keys are judged before the clock, so a taken key already waiting ends the pause even at
  // 0 seconds.
  for (;;) {
    bool refused = false;
    while (!keys_.empty() && !takes(keys_.front())) {
      keys_.pop_front();
      refused = true;
    }
    if (refused) host_.Bell();
    if (!keys_.empty()) return;
    const auto now = host_.Now();
    if (now >= deadline) return;
    host_.WaitForKeys(deadline - now, keys_);
  }
}

void Console::DiscardTypedAhead() {
  // Typed keys can sit in two places, this queue and the host, and both must be emptied.
  keys_.clear();
  host_.DiscardTypedAhead();
}

void Console::Flush(bool cursor_visible) {
  host_.Show(screen_, cursor_visible);
}

std::string Console::ReadLine() {
  LineEditor editor(screen_);
  for (;;) {
    Flush(true);
    while (keys_.empty()) host_.WaitForKeys(std::nullopt, keys_);
    const KeyCode key = PollKey();
    switch (editor.Apply(key)) {
      case LineEditor::Outcome::kEditing:
        break;
      case LineEditor::Outcome::kDone:
        editor.Finish();
        return editor.text();
      case LineEditor::Outcome::kTooLong:
        editor.Finish();
        // Raise either throws, which abandons the line, or returns, and then the editor's text is
        // the answer, just as when no sink is set.
        if (faults_ != nullptr) faults_->Raise(error::kLineTooLong, location::kLineTooLong);
        return editor.text();
    }
  }
}

// Prints the prompt, reads lines until one converts, and answers each refused
// line with "Redo from start" and the prompt again.
template <typename Convert>
auto Console::PromptFor(std::string_view prompt, Convert convert) {
  PrintText(prompt, Ending::kStay);
  for (;;) {
    if (auto value = convert(ReadLine())) return *value;
    PrintText("Redo from start", Ending::kNewLine);
    PrintText(prompt, Ending::kStay);
  }
}

// PromptFor has a deduced return type, so its body must stand above these specializations that
// call it.
template <>
std::int16_t Console::PromptInput<std::int16_t>(std::string_view prompt) {
  return PromptFor(prompt, ConvertWhole);
}

template <>
float Console::PromptInput<float>(std::string_view prompt) {
  return PromptFor(prompt, ConvertReal);
}

template <>
std::string Console::PromptInput<std::string>(std::string_view prompt) {
  return PromptFor(prompt, ConvertText);
}

void PrintBlankRows(Console& console, int count) {
  for (int row = 0; row < count; ++row) console.PrintText("", Ending::kNewLine);
}

}  // namespace nimbrel
