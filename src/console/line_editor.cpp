#include "console/line_editor.h"

namespace nimbrel {

LineEditor::LineEditor(Screen& screen)
    : screen_(screen),
      start_((screen.row() - 1L) * kColumns + (screen.column() - 1) +
             (screen.pending_wrap() ? 1 : 0)),
      start_pending_(screen.pending_wrap()),
      scrolls_seen_(screen.scroll_count()) {}

LineEditor::Outcome LineEditor::Apply(const KeyCode& key) {
  if (key.empty()) return Outcome::kEditing;
  if (key.is_scan()) return ApplyScanKey(key.scan());
  const char ch = key.character();
  const std::size_t old_length = text_.size();
  switch (ch) {
    case kEnter:
      return Outcome::kDone;
    case kBackspace:
      if (point_ == 0) return Outcome::kEditing;
      text_.erase(--point_, 1);
      break;
    case kEscape:
      text_.clear();
      point_ = 0;
      break;
    default:
      if (static_cast<unsigned char>(ch) < 32 || ch == 127) return Outcome::kEditing;
      if (text_.size() == kMaxLength) return Outcome::kTooLong;
      text_.insert(point_++, 1, ch);
      break;
  }
  Redraw(old_length);
  return Outcome::kEditing;
}

LineEditor::Outcome LineEditor::ApplyScanKey(std::uint8_t scan) {
  const std::size_t old_length = text_.size();
  switch (scan) {
    case scan::kLeft:
      if (point_ > 0) --point_;
      break;
    case scan::kRight:
      if (point_ < text_.size()) ++point_;
      break;
    case scan::kHome:
      point_ = 0;
      break;
    case scan::kEnd:
      point_ = text_.size();
      break;
    case scan::kDelete:
      if (point_ < text_.size()) text_.erase(point_, 1);
      break;
    default:
      return Outcome::kEditing;
  }
  Redraw(old_length);
  return Outcome::kEditing;
}

// Writes the text again from its start, blanks over what a deletion left,
// and follows the start up when the writing scrolled the text area.
void LineEditor::Redraw(std::size_t old_length) {
  PlaceCursor(0);
  for (char c : text_) screen_.PutChar(static_cast<std::uint8_t>(c));
  for (std::size_t i = text_.size(); i < old_length; ++i) screen_.PutChar(' ');
  const unsigned scrolled = screen_.scroll_count() - scrolls_seen_;
  scrolls_seen_ = screen_.scroll_count();
  start_ -= static_cast<long>(scrolled) * kColumns;
  PlaceCursor(point_);
}

// The cursor before character `index`. After a character in column 80 the
// cursor is pending there, as the text flow leaves it; so is the start when
// the prompt itself ended in column 80.
void LineEditor::PlaceCursor(std::size_t index) {
  const long cell = start_ + static_cast<long>(index);
  if (cell % kColumns == 0 && (index > 0 || start_pending_)) {
    screen_.SetCursor(static_cast<int>(cell / kColumns), kColumns, true);
  } else {
    screen_.SetCursor(static_cast<int>(cell / kColumns) + 1, static_cast<int>(cell % kColumns) + 1,
                      false);
  }
}

void LineEditor::Finish() {
  PlaceCursor(text_.size());
  screen_.NewLine();
}

}  // namespace nimbrel
