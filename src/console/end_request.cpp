/*
 * Keeps one process-wide signal number, written by RequestEnd and polled by the rest; 0 means no
 * request, and a later request replaces an earlier one.
 */
#include "console/end_request.h"

#include <atomic>

namespace nimbrel {

namespace {

std::atomic<int> end_signal{0};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

}  // namespace

void RequestEnd(int signal_number) noexcept {
  end_signal.store(signal_number, std::memory_order_relaxed);
}

int EndRequested() noexcept {
  return end_signal.load(std::memory_order_relaxed);
}

void EndIfRequested() {
  if (const int signal_number = EndRequested()) {
    // Signal 2 gives exit status 130.
    throw ProgramInterrupted{signal_number, 128 + signal_number};
  }
}

void ForgetEndRequest() noexcept {
  end_signal.store(0, std::memory_order_relaxed);
}

}  // namespace nimbrel
