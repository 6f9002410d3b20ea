// The outside world of the console: where keys come from, where the screen is
// shown, the bell and the clock. The terminal is one host, the tests' scripted
// host another.
#pragma once

#include <chrono>
#include <deque>
#include <optional>

#include "console/calendar_date.h"
#include "console/end_request.h"
#include "console/keys.h"
#include "console/screen.h"

namespace nimbrel {

class Host {
 public:
  using Milliseconds = std::chrono::milliseconds;
  virtual ~Host() = default;

  // Shows the screen as it now stands (only what changed need be sent).
  // `cursor_visible` is true only while a line is being typed.
  virtual void Show(const Screen& screen, bool cursor_visible) = 0;
  // Sounds the bell, in order with what was shown before it.
  virtual void Bell() = 0;
  // Appends keys that have arrived to `keys`, waiting up to `timeout` for the
  // first one (no timeout: wait until one arrives; zero: only look).
  virtual void WaitForKeys(std::optional<Milliseconds> timeout, std::deque<KeyCode>& keys) = 0;
  // Appends the keys that were typed before now, without waiting. A host whose
  // keys arrive only while the program waits for them has none to add.
  virtual void TakeArrivedKeys(std::deque<KeyCode>& /*keys*/) {}
  // Drops the keys typed before now, and the rest of a burst of them still
  // arriving (a paste), so that the next wait takes only a key pressed
  // after what is shown next. A host whose keys arrive only while the
  // program waits for them has none to drop.
  virtual void DiscardTypedAhead() {}
  // A monotonic clock, for timed pauses.
  virtual Milliseconds Now() = 0;
  virtual CalendarDate Today() = 0;
};

}  // namespace nimbrel
