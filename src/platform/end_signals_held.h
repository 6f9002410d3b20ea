// Holds off the signals that ask the program to end (an interrupt, a
// hang-up, a termination signal) while a file is being changed: one that
// comes meanwhile is kept pending and acts once the hold goes, so the file
// is never left half changed by it.
#pragma once

#include <signal.h>

namespace nimbrel {

// The signals that ask the program to end.
inline constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP};

class EndSignalsHeld {
 public:
  EndSignalsHeld();
  // Lets through the signals held off, and any that came meanwhile.
  ~EndSignalsHeld();
  EndSignalsHeld(const EndSignalsHeld&) = delete;
  EndSignalsHeld& operator=(const EndSignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace nimbrel
