// An error trap for tests without its screens: it keeps every error raised
// and makes the trap's decisions, returning where the failed step is skipped
// and unwinding to the main menu otherwise.
#pragma once

#include <ostream>
#include <utility>
#include <vector>

#include "console/fault_sink.h"
#include "errors/error_table.h"

namespace nimbrel::testing {

class RecordingFaults final : public FaultSink {
 public:
  void Raise(ErrorCode code, Location location) override {
    raised.emplace_back(code, location);
    if (LookUpError(code).decision == Decision::kMainMenu) throw ReturnToMainMenu{};
  }

  // Each error's code and location, in the order raised.
  std::vector<std::pair<ErrorCode, Location>> raised;
};

}  // namespace nimbrel::testing

namespace nimbrel {

// How the tests' messages show a code and a location.
inline void PrintTo(ErrorCode code, std::ostream* out) {
  *out << "error " << code.number;
}
inline void PrintTo(Location location, std::ostream* out) {
  *out << "location " << location.number;
}

}  // namespace nimbrel
