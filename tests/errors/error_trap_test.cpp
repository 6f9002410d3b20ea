/*
 * Raises errors against a rig with a scripted keyboard and checks two outcomes: what stood on the
 * screen when the trap waited for a key, and whether the raise returned or threw ReturnToMainMenu.
 * A key has to be queued before a raise that shows a screen, because the wait happens inside the
 * call and the screen is read afterwards from the rig's recorded waits. Steps that report errors
 * are also run against a sink that never throws, to show that leaving a command is the trap's
 * decision and not theirs. The remaining tests check the tables that turn host failures into error
 * numbers and error numbers into rows.
 */
#include "errors/error_trap.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "common/shared_screens.h"
#include "console/error_codes.h"
#include "console/whole_number.h"
#include "errors/error_table.h"
#include "errors/host_errors.h"
#include "forecast/city_config.h"
#include "support/screen_expect.h"
#include "support/screen_text.h"
#include "support/test_rig.h"

namespace nimbrel {
namespace {

using testing::Row;
using testing::ScreenIs;
using testing::TestRig;

TEST(ErrorTrap, GeneralScreenWithAMessageLine) {
  TestRig rig;
  // Puts the banner's colours in force first, so the expected colours below show that the error
  // screen takes over what it finds.
  TitleFrame(rig.console);
  rig.host.Type(" ");
  EXPECT_THROW(rig.trap.Raise(ErrorCode{27}, Location{2930}), ReturnToMainMenu);
  const Screen& s = rig.host.waits().at(0);
  // Drawn in the colours in force: the banner's blue on white.
  EXPECT_TRUE(ScreenIs(s, R"(

  ********  ERROR # 27   ********


  Out of paper...load paper into your printer
  and it's in line number 2930

  If you cannot determine why the program errored out, please
  report it as the README file that came with this program explains,
  and tell what you were doing: describe the conditions that led
  up to this error.  Note the error number, and the line number
  of the above error.  I want to prevent this from happening again
  so your help is much appreciated.  Thank You.




Press any key to resume with program.)",
                       R"(

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb


bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb




bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb)"));
  // No text reaches this cell, so its white background shows that the colour in force also fills
  // the empty part of the screen.
  EXPECT_EQ(s.at(24, 80).bg, 7);
  // The blanks that end the location row and the fourth row of the advice.
  EXPECT_EQ(std::string(s.RowText(6)).substr(0, 31), "  and it's in line number 2930 ");
  EXPECT_EQ(std::string(s.RowText(11)).substr(0, 64),
            "  up to this error.  Note the error number, and the line number ");
  // The prompt's 37 characters start in column 1, so a cursor at 39 leaves one blank cell between
  // the text and the cursor.
  EXPECT_EQ(s.column(), 39);
}

// With no message line the rest moves up two rows: compared with error 27 above, the location goes
// from row 6 to 4, the advice from 8 to 6 and the prompt from 18 to 16.
TEST(ErrorTrap, GeneralScreenWithoutAMessageLine) {
  TestRig rig;
  rig.host.Type(" ");
  EXPECT_THROW(rig.trap.Raise(ErrorCode{6}, Location{3010}), ReturnToMainMenu);
  const Screen& s = rig.host.waits().at(0);
  EXPECT_EQ(Row(s, 2), "  ********  ERROR # 6   ********");
  EXPECT_EQ(Row(s, 4), "  and it's in line number 3010");
  EXPECT_EQ(Row(s, 6), "  If you cannot determine why the program errored out, please");
  EXPECT_EQ(Row(s, 16), "Press any key to resume with program.");
}

// Error 53 has its own layout: the location passed in is not shown, and the prompt differs from
// the general one, yet the command is still abandoned.
TEST(ErrorTrap, FileNotFoundScreen) {
  TestRig rig;
  rig.host.Type(" ");
  EXPECT_THROW(rig.trap.Raise(ErrorCode{53}, Location{2001}), ReturnToMainMenu);
  EXPECT_TRUE(ScreenIs(rig.host.waits().at(0), R"(

  ********  ERROR # 53   ********

  File not found...you're missing one of the support files for this program.
It could be WEATHER.DAT which holds your own weather data that you enter in.
If so, choose option number 1 to enter weather stats.

  Press any key to continue...)"));
}

// Going on and showing a screen are separate decisions: 4 goes on silently, 25 and 55 go on after
// a screen, and the others show a screen and then throw.
TEST(ErrorTrap, DecisionsFollowTheTable) {
  const struct {
    int code;
    bool continues;
    bool shows_screen;
  } cases[] = {{4, true, false},  {25, true, true},  {55, true, true},
               {6, false, true},  {24, false, true}, {53, false, true},
               {62, false, true}, {68, false, true}, {999, false, true}};
  for (const auto& c : cases) {
    TestRig rig;
    // Queued for every code, though code 4 leaves it unread; the rig is new for each case, so
    // neither a spare key nor a recorded wait carries over.
    rig.host.Type(" ");
    bool continued = true;
    try {
      rig.trap.Raise(ErrorCode{c.code}, Location{1});
    } catch (const ReturnToMainMenu&) {
      // Reached only by the throw, so the flag stays true when Raise returns normally.
      continued = false;
    }
    EXPECT_EQ(continued, c.continues) << c.code;
    EXPECT_EQ(rig.host.waits().size(), c.shows_screen ? 1u : 0u) << c.code;
  }
}

// Takes every error and lets the failed step go on, as the trap does for
// some: a step that reports an error leaves that decision to whoever takes
// it, and goes on soundly when let go.
class LettingEveryErrorGo final : public FaultSink {
 public:
  // Returning normally is what lets the failed step go on; the location is dropped because the
  // test compares only numbers and their order.
  void Raise(ErrorCode code, Location) override { codes.push_back(code.number); }
  std::vector<int> codes;
};

TEST(ErrorTrap, OnlyTheTrapAbandonsACommand) {
  LettingEveryErrorGo faults;
  // The value is reported as error 6, and since the sink returns, the caller gets 0 in its place.
  EXPECT_EQ(StoreWhole(faults, 40000.0, Location{1}), 0);

  TestRig rig;  // no city file, no keys: nothing is read and nothing is asked
  // The recording sink takes the place of the rig's own trap here, so an error inside CityConfig
  // comes back to it instead of throwing.
  Services services{rig.console, faults, rig.printer, rig.files};
  ForecastState state;
  CityConfig(services, state);
  // One entry from each step, in call order: 6 from StoreWhole, then 53 from the absent city file.
  EXPECT_EQ(faults.codes, (std::vector<int>{6, 53}));
  // Going on after the failed open must not leave a new city file behind.
  EXPECT_FALSE(rig.files.Has("nimb.cfg"));
}

// Several host errors share one number: EACCES and EROFS both give 70, while EISDIR, EWOULDBLOCK
// and EXDEV all give 75.
TEST(HostErrors, FileFailuresMapToTheirCodes) {
  const struct {
    int errno_value;
    int code;
  } cases[] = {{ENOENT, 53}, {EACCES, 70},      {EROFS, 70},        {ENOSPC, 61},
               {EIO, 57},    {ENOTDIR, 76},     {ENAMETOOLONG, 64}, {EBADF, 52},
               {EISDIR, 75}, {EWOULDBLOCK, 75}, {EXDEV, 75}};
  for (const auto& c : cases)
    EXPECT_EQ(ErrorForFileFailure(c.errno_value).number, c.code) << c.errno_value;
}

// The number chosen here also settles what happens to the command: of these four, only 25 lets it
// go on.
TEST(HostErrors, PrinterFailuresMapToTheirCodes) {
  const std::pair<PrinterFailure, int> cases[] = {{PrinterFailure::kTimedOut, 24},
                                                  {PrinterFailure::kFault, 25},
                                                  {PrinterFailure::kOutOfPaper, 27},
                                                  {PrinterFailure::kUnavailable, 68}};
  for (const auto& [failure, code] : cases) EXPECT_EQ(ErrorForPrinterFailure(failure).number, code);
}

// A code named for the program's steps but missing from the table would get
// the unknown code's screen, with no message line.
TEST(ErrorTable, EveryNamedCodeHasItsRow) {
  for (const ErrorCode code : error::kNamedCodes) {
    // Comparing the row's own code with the one asked for exposes a lookup that fell back to the
    // unknown code's row.
    EXPECT_EQ(LookUpError(code).code, code) << code.number;
  }
}

}  // namespace
}  // namespace nimbrel
