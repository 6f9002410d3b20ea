// The signals that reach the program while it drives the terminal. A request
// to end (Ctrl-C, a hang-up, a termination signal) is noted at once in the
// program's end request, which every wait and long loop watches. Those that
// suspend or resize the program only set a flag and are let through only
// while the program waits for keys, so the terminal host acts on them in its
// own time. Crash signals put the terminal back as it was before the program
// dies of them. A write past the file size limit or into a closed pipe fails
// as a write instead of ending the program.
#pragma once

#include <signal.h>
#include <termios.h>

#include <string_view>

namespace nimbrel {

// The handlers are process-wide: one TerminalSignals at a time.
class TerminalSignals {
 public:
  // Sets the disposition of every signal the program may meet, whatever it
  // inherited, blocks those the host acts on in its own time and unblocks
  // the requests to end and the crash signals.
  TerminalSignals();
  // Puts back the handlers and the signal mask found at the start.
  ~TerminalSignals();
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

  // The mask to wait with: every signal the program watches let through.
  const sigset_t& wait_mask() const { return wait_mask_; }

  // Holds the requests to end back for as long as it lives: a host that
  // looks at the end request and then sleeps in a wait with wait_mask()
  // is woken by one that came after the look.
  class EndRequestsHeld {
   public:
    explicit EndRequestsHeld(const TerminalSignals& signals);
    ~EndRequestsHeld();
    EndRequestsHeld(const EndRequestsHeld&) = delete;
    EndRequestsHeld& operator=(const EndRequestsHeld&) = delete;

   private:
    sigset_t previous_;
  };

  // Each takes (and clears) what arrived since it was last asked.
  bool TakeSuspendRequest();
  // A continue, whatever stopped the process: while it was stopped the shell
  // may have changed the terminal's mode and drawn on it.
  bool TakeContinueRequest();
  // A change of window size.
  bool TakeRedrawRequest();

  // Stops the process as a suspend signal would, and returns once it is
  // continued. The continue that ends this stop is not reported again.
  void StopProcess();

 private:
  sigset_t wait_mask_;
  sigset_t end_requests_;
  sigset_t original_mask_;
};

// What a crash signal restores: `reset` is written to the terminal and
// `settings` put back, once, before the signal takes its normal course.
// Armed once, with the settings the program found at its start, and
// disarmed once the terminal has been given back for good.
void ArmCrashRestore(const termios& settings, std::string_view reset);
void DisarmCrashRestore();

// Ends the process by `signal_number` with its default action, whatever the
// program inherited, so a parent sees it die of that signal. Returns only if
// the signal does not end a process.
void EndBySignal(int signal_number);

}  // namespace nimbrel
