// The operations every screen is written with: colours, cursor moves, text
// items by the text-flow rules, numbers, the bell, key waits, timed pauses and
// typed lines. It keeps the screen model and shows it through the host just
// before the program waits.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "console/fault_sink.h"
#include "console/host.h"
#include "console/keys.h"
#include "console/screen.h"

namespace nimbrel {

enum class Ending { kNewLine, kStay };

class Console {
 public:
  explicit Console(Host& host) : host_(host) {}
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Where the console reports its own failures (a typed line too long).
  void SetFaultSink(FaultSink* faults) { faults_ = faults; }

  void ClearScreen();
  void SetColor(int foreground);
  void SetColor(int foreground, int background);
  void SetColor(int foreground, int background, int border);
  void MoveCursor(int row, int column);
  void PrintText(std::string_view cp437, Ending ending);
  void PrintNumber(int whole, Ending ending);
  void TabTo(int column);
  void Beep();

  // The next queued key, or an empty code at once when none is queued.
  KeyCode PollKey();
  // Waits without using the processor for any key, function and arrow keys
  // too, and takes it. The press-any-key waits drop it; the menus act on it.
  KeyCode WaitAnyKey();
  // Waits up to `seconds`; a key pressed meanwhile ends the wait and stays queued.
  void Pause(int seconds);
  // Whether a key is one the screen's caller acts on.
  using KeyFilter = std::function<bool(const KeyCode&)>;
  // Waits up to `seconds` for a key that `takes`, which ends the wait at
  // once and stays queued, whether it was typed before the wait or during
  // it. Every other key typed meanwhile is dropped, with one bell at most.
  void PauseForTakenKey(int seconds, const KeyFilter& takes);
  // Drops every key typed so far, before the screen as it now stands is
  // shown: the next wait takes only a key pressed once it could be seen.
  void DiscardTypedAhead();

  // Prints the prompt and reads one edited line, converted to a whole number
  // (std::int16_t), a real (float) or a text (std::string). Refused input is
  // answered with "Redo from start" and the prompt again.
  template <typename T>
  T PromptInput(std::string_view prompt);

  // Shows the screen now: before a wait that is not for a key (the print
  // spooler), and for the last frame before the program ends.
  void Present() { Flush(false); }

  CalendarDate Today() { return host_.Today(); }
  const Screen& screen() const { return screen_; }

 private:
  std::string ReadLine();
  template <typename Convert>
  auto PromptFor(std::string_view prompt, Convert convert);
  void Flush(bool cursor_visible);

  Host& host_;
  FaultSink* faults_ = nullptr;
  Screen screen_;
  std::deque<KeyCode> keys_;
};

template <>
std::int16_t Console::PromptInput<std::int16_t>(std::string_view prompt);
template <>
float Console::PromptInput<float>(std::string_view prompt);
template <>
std::string Console::PromptInput<std::string>(std::string_view prompt);

// Prints `count` blank rows; on a row left pending the first one only ends it.
void PrintBlankRows(Console& console, int count);

}  // namespace nimbrel
