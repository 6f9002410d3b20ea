// A host for tests: keys come from a script, the clock jumps instead of
// sleeping, the screen is open to inspection, and bells are kept with the
// screen they rang over.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "console/host.h"

namespace nimbrel::testing {

class ScriptedHost final : public Host {
 public:
  // Queues keys typed ahead; each byte of `text` is one key ("\r" is Enter).
  void Type(std::string_view text);
  void Press(const KeyCode& key);
  // Keys that arrive only once the program waits `after_ms` of clock time
  // (a key pressed during a pause).
  void PressLater(const KeyCode& key, long after_ms);

  void Show(const Screen& screen, bool cursor_visible) override;
  void Bell() override { rung_.push_back(shown_); }
  void WaitForKeys(std::optional<Milliseconds> timeout, std::deque<KeyCode>& keys) override;
  Milliseconds Now() override { return now_; }
  CalendarDate Today() override { return today_; }

  void SetToday(CalendarDate date) { today_ = date; }
  int bells() const { return static_cast<int>(rung_.size()); }
  // The screen as shown when each bell rang, in order.
  const std::vector<Screen>& rung() const { return rung_; }
  // The screen as last shown, and whether the cursor was showing.
  const Screen& shown() const { return shown_; }
  bool cursor_shown() const { return cursor_visible_; }
  // The screen as shown at each wait for a key, in order.
  const std::vector<Screen>& waits() const { return waits_; }
  // The screen as shown at the start of each timed pause, in order.
  const std::vector<Screen>& pauses() const { return pauses_; }

  // A screen as shown at a wait, and whether the cursor was showing.
  struct Shown {
    Screen screen;
    bool cursor_visible;
  };
  // The screen as shown at every wait, for a key or a timed pause, in order.
  const std::vector<Shown>& frames() const { return frames_; }

 private:
  struct Timed {
    KeyCode key;
    Milliseconds at;
  };
  std::deque<KeyCode> ready_;
  std::deque<Timed> later_;
  Milliseconds now_{0};
  CalendarDate today_{2026, 12, 21};
  Screen shown_;
  std::vector<Screen> waits_;
  std::vector<Screen> pauses_;
  std::vector<Shown> frames_;
  bool cursor_visible_ = false;
  std::vector<Screen> rung_;
};

// Thrown when the program waits for a key and the script has none left: a
// test that forgot a key fails instead of hanging.
struct ScriptExhausted {};

}  // namespace nimbrel::testing
