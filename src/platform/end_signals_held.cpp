/*
 * Blocks the end signals for the object's lifetime, then restores the mask it found, so holds can
 * nest.
 */
#include "platform/end_signals_held.h"

namespace nimbrel {

EndSignalsHeld::EndSignalsHeld() {
  sigset_t ending;
  sigemptyset(&ending);
  for (const int signal_number : kEndSignals) sigaddset(&ending, signal_number);
  sigprocmask(SIG_BLOCK, &ending, &previous_);
}

EndSignalsHeld::~EndSignalsHeld() {
  sigprocmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace nimbrel
