// An error trap for tests without its screens: it keeps every error raised
// and makes the trap's decisions, returning where the failed step is skipped
// and unwinding to the main menu otherwise.
#pragma once

#include <utility>
#include <vector>

#include "console/fault_sink.h"
#include "errors/error_table.h"

namespace nimbrel::testing {

class RecordingFaults final : public FaultSink {
 public:
  void Raise(int code, int location) override {
    raised.emplace_back(code, location);
    if (LookUpError(code).decision == Decision::kMainMenu) throw ReturnToMainMenu{};
  }

  // Each error's code and location, in the order raised.
  std::vector<std::pair<int, int>> raised;
};

}  // namespace nimbrel::testing
