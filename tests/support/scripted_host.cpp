/*
 * Plays the program's keyboard, display and clock from queues a test fills beforehand. Each wait
 * records the screen, then hands over at most one key or moves the clock on.
 */
#include "support/scripted_host.h"

#include <algorithm>

namespace nimbrel::testing {

void ScriptedHost::Type(std::string_view text) {
  for (char c : text) ready_.push_back(CharKey(c));
}

void ScriptedHost::Press(const KeyCode& key) {
  ready_.push_back(key);
}

void ScriptedHost::PressLater(const KeyCode& key, long after_ms) {
  later_.push_back({key, now_ + Milliseconds{after_ms}});
}

void ScriptedHost::Show(const Screen& screen, bool cursor_visible) {
  shown_ = screen;
  cursor_visible_ = cursor_visible;
}

void ScriptedHost::WaitForKeys(std::optional<Milliseconds> timeout, std::deque<KeyCode>& keys) {
  if (!timeout) {
    waits_.push_back(shown_);
  } else if (timeout->count() > 0) {
    pauses_.push_back(shown_);
  }
  // A zero timeout is a mere poll and leaves no record.
  if (!timeout || timeout->count() > 0) frames_.push_back({shown_, cursor_visible_});
  if (!ready_.empty()) {
    // Keys typed ahead reach the program one at a time, as it asks.
    keys.push_back(ready_.front());
    ready_.pop_front();
    return;
  }
  // Only the front is looked at, so later keys arrive in the order they were queued.
  if (!later_.empty() && (!timeout || now_ + *timeout >= later_.front().at)) {
    // With a key due at 300 and a clock at 0, a 500 ms wait ends at 300; an overdue key never
    // turns the clock back.
    now_ = std::max(now_, later_.front().at);
    keys.push_back(later_.front().key);
    later_.pop_front();
    return;
  }
  if (!timeout) throw ScriptExhausted{};
  now_ += *timeout;
}

}  // namespace nimbrel::testing
