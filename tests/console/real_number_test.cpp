/*
 * Narrows doubles to single precision reals and checks that those beyond the range are raised as
 * error 6 with the caller's location. The fault sink used here throws after noting the error, so a
 * raise never comes back into StoreReal().
 */
#include "console/real_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace nimbrel {
namespace {

// Keeps the last error raised and unwinds as the trap does for error 6.
struct LastFault : FaultSink {
  void Raise(ErrorCode raised_code, Location raised_location) override {
    code = raised_code.number;
    location = raised_location.number;
    throw ReturnToMainMenu{};
  }
  int code = 0;
  int location = 0;
};

TEST(StoreReal, FiniteRealsAreKeptRoundedToSinglePrecision) {
  LastFault faults;
  EXPECT_EQ(StoreReal(faults, 0.1, Location{1}), 0.1f);
  EXPECT_EQ(StoreReal(faults, -3280.48, Location{1}), -3280.48f);
  // This lies just under the largest single precision real and rounds to it, so the limit itself
  // is still stored.
  EXPECT_EQ(StoreReal(faults, 3.4028234e38, Location{1}), std::numeric_limits<float>::max());
  EXPECT_EQ(StoreReal(faults, -3.4028234e38, Location{1}), -std::numeric_limits<float>::max());
  EXPECT_EQ(faults.code, 0);
}

TEST(StoreReal, BeyondTheLargestRealOrNoNumberIsAnOverflow) {
  const double cases[] = {3.5e38,
                          -3.5e38,
                          1e300,
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          std::nan("")};
  for (double value : cases) {
    // Each value gets a new sink, so an error noted for the one before can't satisfy the checks.
    LastFault faults;
    EXPECT_THROW(StoreReal(faults, value, Location{3050}), ReturnToMainMenu) << value;
    EXPECT_EQ(faults.code, 6) << value;
    EXPECT_EQ(faults.location, 3050) << value;
  }
}

}  // namespace
}  // namespace nimbrel
