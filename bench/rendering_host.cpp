/*
 * Plays a script of keys to the program and counts the bytes and frames its screens cost. Show
 * keeps the last frame in shown_, and an untimed WaitForKeys records that frame before handing
 * over one key.
 */
#include "bench/rendering_host.h"

#include <stdexcept>

namespace nimbrel::bench {

RenderingHost::RenderingHost(std::string_view keys) {
  for (const char key : keys) script_.push_back(CharKey(key));
}

void RenderingHost::Show(const Screen& screen, bool cursor_visible) {
  Frame frame = RenderFrame(screen, cursor_visible, shown_ ? &*shown_ : nullptr, kXterm);
  // A frame without bytes is not counted, and shown_ stays as it was.
  if (frame.bytes.empty()) return;
  bytes_ += frame.bytes.size();
  ++frames_;
  shown_ = std::move(frame.shows);
}

void RenderingHost::WaitForKeys(std::optional<Milliseconds> timeout, std::deque<KeyCode>& keys) {
  if (timeout) {
    now_ += *timeout;  // a pause runs to its end: keys come only at key waits
    return;
  }
  // An untimed wait could never end without a key, so it throws.
  if (script_.empty()) throw std::logic_error("the script ran out of keys");
  if (shown_) waits_.push_back(*shown_);
  keys.push_back(script_.front());
  script_.pop_front();
}

PrinterFailure AbsentPrinter::BeginCopy() {
  return PrinterFailure::kUnavailable;
}
PrinterFailure AbsentPrinter::PrintLine(std::string_view) {
  return PrinterFailure::kUnavailable;
}
PrinterFailure AbsentPrinter::FinishCopy() {
  return PrinterFailure::kUnavailable;
}

}  // namespace nimbrel::bench
