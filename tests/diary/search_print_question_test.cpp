// The print question of the searches stands on the row after the accepted
// answer, with the listing below it, also when an answer was refused first.
#include <gtest/gtest.h>

#include "diary/diary.h"
#include "diary/diary_samples.h"
#include "diary/listings.h"
#include "support/screen_expect.h"
#include "support/test_rig.h"

namespace nimbrel {
namespace {

using testing::kChristmas;
using testing::ScreenIs;
using testing::StoredLine;
using testing::TestRig;

TEST(MonthListing, PrintQuestionFollowsTheAnswerAcceptedAfterRedoFromStart) {
  TestRig rig;
  rig.files.Put(std::string(kDiaryFileName), StoredLine(kChristmas));
  DiaryState state;
  rig.host.Type("1,2\r12\r\r q\r");
  MonthListing(rig.services, state);
  // Waits 0 to 7 read the typed keys; wait 8 is the key after the listing.
  EXPECT_TRUE(ScreenIs(rig.host.waits().at(8), R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║                                                                              ║
║              Nimbrel - version 3.50                                          ║
║                Forecasts, calculators and a diary for home weather watchers  ║
║                                                                              ║
╚══════════════════════════════════════════════════════════════════════════════╝




                         Display by month
                        (Enter 'Q' to quit)

                        Month (1 - 12) : 1,2
Redo from start
Month (1 - 12) : 12
                        Print a copy, y/N :
 Date       High   Low   Baro     Dry   Wet   Precip   Snow?

 12-25-93    52    38    30.12    45    40     0.0     ---

 Press any key for menu...)"));
}

}  // namespace
}  // namespace nimbrel
