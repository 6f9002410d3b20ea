// A host for in-process benchmarks: keys from a script, a clock that jumps
// over pauses, and every frame rendered into bytes as the terminal host
// would send them, so the cost of drawing is counted but nothing is shown.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console/host.h"
#include "platform/printer.h"
#include "terminal/frame_writer.h"

namespace nimbrel::bench {

// The terminal the frames are rendered for: xterm in an 80-column window.
inline constexpr TerminalTraits kXterm{GlyphSet::kUtf8, true, true};

class RenderingHost final : public Host {
 public:
  explicit RenderingHost(std::string_view keys);

  void Show(const Screen& screen, bool cursor_visible) override;
  void Bell() override { ++bytes_; }
  void WaitForKeys(std::optional<Milliseconds> timeout, std::deque<KeyCode>& keys) override;
  Milliseconds Now() override { return now_; }
  CalendarDate Today() override { return {2026, 12, 21}; }

  // The frame the terminal shows at each wait for a key, in order.
  const std::vector<ShownFrame>& waits() const { return waits_; }
  std::size_t bytes() const { return bytes_; }
  int frames() const { return frames_; }

 private:
  std::deque<KeyCode> script_;
  Milliseconds now_{0};
  std::optional<ShownFrame> shown_;
  std::vector<ShownFrame> waits_;
  std::size_t bytes_ = 0;
  int frames_ = 0;
};

// A printer that refuses every copy, as one that is not there.
class AbsentPrinter final : public Printer {
 public:
  PrinterFailure BeginCopy() override;
  PrinterFailure PrintLine(std::string_view) override;
  PrinterFailure FinishCopy() override;
  void CancelCopy() override {}
};

}  // namespace nimbrel::bench
