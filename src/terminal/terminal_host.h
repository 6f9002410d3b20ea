// The real terminal as the console's host: raw keyboard input decoded into
// key codes, the screen model drawn with ANSI/VT sequences, and the
// terminal put back as it was on every way out.
#pragma once

#include <termios.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/host.h"
#include "terminal/frame_writer.h"
#include "terminal/key_decoder.h"
#include "terminal/terminal_signals.h"

namespace nimbrel {

class TerminalHost final : public Host {
 public:
  // Takes over the terminal on standard input and output, or refuses with a
  // one-line reason in `why` (no terminal, or one that cannot show a screen).
  static std::unique_ptr<TerminalHost> Open(std::string& why);

  // Puts the terminal back. After a normal end the last frame, its colours
  // and the cursor stay where the program left them; after an interruption
  // the colours are reset and the cursor goes to a fresh line, as far as a
  // terminal that has stopped taking output takes it at once.
  ~TerminalHost() override;
  TerminalHost(const TerminalHost&) = delete;
  TerminalHost& operator=(const TerminalHost&) = delete;

  void Show(const Screen& screen, bool cursor_visible) override;
  void Bell() override;
  // A request to end (Ctrl-C, an ending signal) throws ProgramInterrupted;
  // Ctrl-Z suspends.
  void WaitForKeys(std::optional<Milliseconds> timeout, std::deque<KeyCode>& keys) override;
  void TakeArrivedKeys(std::deque<KeyCode>& keys) override { WaitForKeys(Milliseconds{0}, keys); }
  void DiscardTypedAhead() override;
  Milliseconds Now() override;
  CalendarDate Today() override;

 private:
  TerminalHost(const termios& original, TerminalTraits traits);

  void EnterRawMode();
  void LeaveRawMode();
  void Write(std::string_view bytes);
  bool Send(std::string_view bytes, std::optional<Milliseconds> deadline);
  bool WaitForRoom(std::optional<Milliseconds> deadline);
  void Paint();
  std::string CursorReturn() const;
  void Redraw();
  bool WaitForInput(std::optional<Milliseconds> deadline);
  void ReadInput(std::deque<KeyCode>& decoded);
  void TakeSignals();
  bool Deliver(const std::deque<KeyCode>& decoded, std::deque<KeyCode>& keys);
  void Suspend();
  void TakeOver();
  [[noreturn]] void Interrupt(int signal_number);

  const termios original_;
  TerminalTraits traits_;
  std::vector<std::function<void()>> undo_;  // run in reverse order on the way out
  std::unique_ptr<TerminalSignals> signals_;
  KeyDecoder decoder_;
  std::optional<ShownFrame> model_;  // the screen as the console last showed it
  std::optional<ShownFrame> shown_;  // what the terminal shows; none: unknown
  std::string outside_;  // blanks for what lies outside the screen, sent with the next frame
  bool too_small_ = false;
  bool interrupted_ = false;
  bool output_stalled_ = false;  // a write gave up on a terminal that took no output
};

}  // namespace nimbrel
