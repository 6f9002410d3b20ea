// A request from outside to end the program: Ctrl-C, a hang-up, a
// termination signal. The signal handler notes it in a lock-free flag, and
// every wait and every long loop of the program looks at the flag, so the
// program answers at once whatever it is doing. Ending unwinds every
// command: files and print jobs close on the way out, and no line is left
// half written, since no write is ever cut short for it.
#pragma once

namespace nimbrel {

// Thrown where the program notices a request to end. It unwinds every
// command up to main(), which ends the process by the same signal.
struct ProgramInterrupted {
  int signal_number;  // the signal to report the end with
  int exit_status;    // 128 + signal
};

// Notes that `signal_number` asks the program to end. Async-signal-safe.
void RequestEnd(int signal_number) noexcept;
// The signal that asked the program to end, or 0 when none has.
int EndRequested() noexcept;
// Throws ProgramInterrupted when the program has been asked to end.
void EndIfRequested();
// Forgets a request, for a program (or test) that starts afresh.
void ForgetEndRequest() noexcept;

}  // namespace nimbrel
