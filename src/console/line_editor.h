// The line being typed after a prompt: the text, the insertion point, and its
// echo on the screen model from where the prompt left the cursor. The text
// wraps at column 80 and scrolls the text area like any printed text.
#pragma once

#include <cstddef>
#include <string>

#include "console/keys.h"
#include "console/screen.h"

namespace nimbrel {

class LineEditor {
 public:
  // The longest line the console takes; one more character is error 23.
  static constexpr std::size_t kMaxLength = 255;

  enum class Outcome { kEditing, kDone, kTooLong };

  explicit LineEditor(Screen& screen);

  // Applies one key: characters insert, Backspace/Delete remove, Left, Right,
  // Home and End move, Esc empties the line, Enter ends it. Other keys do nothing.
  Outcome Apply(const KeyCode& key);
  const std::string& text() const { return text_; }

  // Leaves the cursor at column 1 of the row after the text.
  void Finish();

 private:
  void Redraw(std::size_t old_length);
  void PlaceCursor(std::size_t index);
  Outcome ApplyScanKey(std::uint8_t scan);

  Screen& screen_;
  std::string text_;
  std::size_t point_ = 0;
  // Where the first typed character goes, as cells counted from row 1, column 1.
  long start_;
  bool start_pending_;
  unsigned scrolls_seen_;
};

}  // namespace nimbrel
