/*
 * Runs the forecast dialogue from start to finish on keys typed beforehand, then checks the
 * answers it returns and the screens recorded on the way. Most tests build a Dialogue, whose
 * constructor asks the questions to the end, and look back through the recorded waits and pauses
 * afterwards. The questions come in a fixed order: barometer, trend, temperature, wind, sky and
 * printed copy, with the town first when the city file holds a blank one. A key script has to
 * follow that order, and one key more or less shifts the index of each later screen.
 */
#include "forecast/forecast_dialogue.h"

#include <gtest/gtest.h>

#include "support/screen_expect.h"
#include "support/screen_text.h"
#include "support/test_rig.h"

namespace nimbrel {
namespace {

using testing::kTitleFrameColours;
using testing::kTitleFrameRows;
using testing::Row;
using testing::ScreenIs;
using testing::TestRig;

// The leading blanks belong to the expected text, because rows are compared from column 1.
// Fourteen of them put the first letter in column 15, where the colour checks look.
const std::string kBarometerPrompt = "              Enter barometer reading in inches of mercury:";
const std::string kTrendPrompt = "              Is the barometer R)ising, F)alling, or S)teady";
const std::string kNotice = "                    Choose one of the available options.";

// A dialogue for a town already in the city file. Every key is one wait, so
// the screen as an answer starts is waits()[keys typed before it]; a key
// typed ahead of a refusal's pause ends the pause instead, with no wait.
struct Dialogue {
  // The city file and the keys have to be in place first, because the dialogue runs to its end
  // inside this constructor and nothing can be typed later. Passing a file with a blank town adds
  // the town question to the front.
  explicit Dialogue(std::string_view keys, std::string city_file = "\"Reno\",\"1\"\r\n") {
    rig.files.Put("nimb.cfg", std::move(city_file));
    rig.host.Type(keys);
    readings = ForecastDialogue(rig.services, state);
  }
  // Indexing through at() makes a wrong key count fail the test instead of reading past the
  // recorded screens.
  const Screen& At(std::size_t keys_before) const { return rig.host.waits().at(keys_before); }

  TestRig rig;
  // The town is written into this state, while the answers come back as the return value, so tests
  // look in both places.
  ForecastState state;
  ForecastReadings readings;
};

TEST(ForecastDialogue, CollectsTheReadings) {
  const Dialogue d("29.9\rr\r45\r8\r1\rn\r");
  // The exact comparison holds because the typed 29.9 has to become the same float as the literal.
  EXPECT_EQ(d.readings.barometer, 29.9f);
  EXPECT_EQ(d.readings.trend, Trend::kRising);
  EXPECT_EQ(d.readings.temperature, 45);
  EXPECT_EQ(d.readings.wind_direction, 8);
  EXPECT_EQ(d.readings.sky_condition, 1);
  EXPECT_EQ(d.readings.print_choice, PrintChoice::kScreenOnly);
  EXPECT_EQ(d.state.city_name, "Reno");
  EXPECT_EQ(d.rig.host.bells(), 0);
}

TEST(ForecastDialogue, ReadingsStandThreeRowsApartUnderTheFrame) {
  const Dialogue d("29.9\rr\r45\r8\r1\rn\r");
  // 29.9 and Enter are five keys, r and Enter two, and 45 two more, which gives nine.
  const Screen& typed = d.At(9);  // the temperature typed, before its Enter
  // The frame fills rows 1 to 6 and three blank rows follow, so the questions fall on rows 10, 13
  // and 16.
  EXPECT_TRUE(ScreenIs(typed, kTitleFrameRows + R"(



              Enter barometer reading in inches of mercury: 29.9


              Is the barometer R)ising, F)alling, or S)teady  r


              What is the current temperature, F. : 45)",
                       kTitleFrameColours + R"(



bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb


bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb


bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb)"));
  EXPECT_EQ(typed.at(10, 15).bg, 7);
}

TEST(ForecastDialogue, WhenTheTownIsAskedTheBarometerComesOnRowTwelve) {
  const Dialogue d("Reno\r29.9\rr\r45\r8\r1\rn\r", "\"\",\"\"\r\n");
  // Reno and its Enter use up waits 0 to 4, so wait 5 is the first one at the barometer question.
  const Screen& barometer = d.At(5);
  EXPECT_EQ(Row(barometer, 9), std::string(16, ' ') + "What city or town do you live in : Reno");
  EXPECT_EQ(Row(barometer, 10), "");
  EXPECT_EQ(Row(barometer, 11), "");
  EXPECT_EQ(Row(barometer, 12), kBarometerPrompt);
  // The answered town is added as a new record after the blank one, which stays in the file.
  EXPECT_EQ(d.rig.files.Get("nimb.cfg"), "\"\",\"\"\r\n\"Reno\",\"1\"\r\n");
}

TEST(ForecastDialogue, TheWindAndSkyMenusHaveScreensOfTheirOwn) {
  const Dialogue d("29.9\rr\r45\r8\r1\rn\r");
  // Ten keys, up to the Enter after 45, lead to the wind menu. Each one-digit answer and its Enter
  // add two, which puts the sky menu at wait 12 and the print question at wait 14.
  const Screen& wind = d.At(10);
  EXPECT_TRUE(ScreenIs(wind, kTitleFrameRows + R"(


                 What direction is the wind coming from ?

                              <1> North
                              <2> South
                              <3> East
                              <4> West
                              <5> North East
                              <6> North West
                              <7> South East
                              <8> South West)"));
  // The cursor position is where the answer will be echoed, so a later test finds the typed digit
  // after 44 blanks.
  EXPECT_EQ(wind.row(), 19);
  EXPECT_EQ(wind.column(), 45);

  const Screen& sky = d.At(12);
  EXPECT_TRUE(ScreenIs(sky, kTitleFrameRows + R"(
                            Enter Sky Conditions:

                             <1> Clear
                             <2> High clouds
                             <3> Low clouds
                             <4> Overcast
                             <5> Overcast with Precip.)"));
  EXPECT_EQ(sky.row(), 15);
  EXPECT_EQ(sky.column(), 56);

  const Screen& print = d.At(14);
  // The print question starts two rows below the sky answer on row 15. Its row and indent are
  // fixed here, but only part of its wording.
  EXPECT_EQ(Row(print, 16), "");
  EXPECT_EQ(Row(print, 17).substr(0, 18), std::string(18, ' '));
  EXPECT_NE(Row(print, 17).find("printed copy"), std::string::npos);
}

TEST(ForecastDialogue, BarometerOutsideTwentySevenToThirtyFourIsNotOnPlanetEarth) {
  // The lone Enter after 34.1 does two jobs: it ends the second pause and is then taken as an
  // empty answer, which is refused as well and gives the third bell.
  const Dialogue d("26.9\r34.1\r\r27\rr\r45\r8\r1\rn\r");
  EXPECT_EQ(d.readings.barometer, 27.0f);
  EXPECT_EQ(d.rig.host.bells(), 3);
  // ASSERT stops the test here if a pause is absent, before the index below could run past the
  // end.
  ASSERT_EQ(d.rig.host.pauses().size(), 3u);
  const Screen& planet = d.rig.host.pauses()[0];
  EXPECT_TRUE(ScreenIs(planet, R"(




                        This is planet Earth, remember ?)"));
  // Asked again right under a fresh frame; the next question three rows on.
  const Screen& again = d.At(11);
  // Fourteen keys come before this trend question, but three of them ended pauses and had no wait,
  // so the index is 14 - 3 = 11.
  EXPECT_EQ(Row(again, 7), kBarometerPrompt + " 27");
  EXPECT_EQ(Row(again, 10), kTrendPrompt);
  // Both limits are inclusive: 27 was accepted above and 34 is accepted here without a second try.
  EXPECT_EQ(Dialogue("34\rr\r45\r8\r1\rn\r").readings.barometer, 34.0f);
}

TEST(ForecastDialogue, TrendTakesOneLetterInEitherCase) {
  const std::pair<const char*, Trend> accepted[] = {{"r", Trend::kRising},  {"R", Trend::kRising},
                                                    {"s", Trend::kSteady},  {"S", Trend::kSteady},
                                                    {"f", Trend::kFalling}, {"F", Trend::kFalling}};
  for (const auto& [typed, trend] : accepted) {
    const Dialogue d(std::string("30\r") + typed + "\r45\r8\r1\rn\r");
    EXPECT_EQ(d.readings.trend, trend) << typed;
    EXPECT_EQ(d.rig.host.bells(), 0) << typed;
  }
}

TEST(ForecastDialogue, AnyOtherTrendIsRefusedAndAskedOnAFreshFrame) {
  // A whole word, a wrong letter and an empty answer are each refused, then s is taken.
  const Dialogue d("30\rRising\rx\r\rs\r45\r8\r1\rn\r");
  EXPECT_EQ(d.readings.trend, Trend::kSteady);
  EXPECT_EQ(d.rig.host.bells(), 3);
  const Screen& notice = d.rig.host.pauses().at(0);
  EXPECT_EQ(Row(notice, 13), kTrendPrompt + "  Rising");
  EXPECT_EQ(Row(notice, 14), "");
  EXPECT_EQ(Row(notice, 15), "");
  // The notice stands three rows below the question it refuses, here 13 + 3 = 16.
  EXPECT_EQ(Row(notice, 16), kNotice);
  EXPECT_EQ(notice.at(16, 21).fg, 4);
  // 30 and Rising with their Enters take waits 0 to 9. The x ends the pause without a wait, so
  // wait 10 already shows it.
  const Screen& again = d.At(10);  // "x" typed
  EXPECT_EQ(Row(again, 7), kTrendPrompt + "  x");
  // Row 13 held the refused question and row 16 the notice, so blanks there prove that the screen
  // was cleared before asking again.
  for (int row : {8, 13, 16}) EXPECT_EQ(Row(again, row), "") << row;
  EXPECT_EQ(again.at(7, 15).fg, 1);
}

TEST(ForecastDialogue, AnyTemperatureIsTaken) {
  // An empty answer counts as 0 here, unlike the barometer, where it is refused. The value 32767
  // is the largest that a 16-bit temperature can hold.
  for (const auto& [typed, value] :
       {std::pair{"-40", -40}, {"0", 0}, {"120", 120}, {"", 0}, {"32767", 32767}}) {
    const Dialogue d(std::string("30\rr\r") + typed + "\r8\r1\rn\r");
    EXPECT_EQ(d.readings.temperature, value) << typed;
    EXPECT_EQ(d.rig.host.bells(), 0) << typed;
  }
}

TEST(ForecastDialogue, AWindOffTheMenuShowsTheWholeMenuAgain) {
  // 0 and 9 lie just outside the menu's 1 to 8, one on each side.
  const Dialogue d("30\rr\r45\r0\r9\r8\r1\rn\r");
  EXPECT_EQ(d.readings.wind_direction, 8);
  EXPECT_EQ(d.rig.host.bells(), 2);
  const Screen& notice = d.rig.host.pauses().at(0);
  EXPECT_EQ(Row(notice, 19), std::string(44, ' ') + "0");
  // The menu's notice comes directly under the answer row, not three rows down as after a refused
  // trend.
  EXPECT_EQ(Row(notice, 20), kNotice);
  const Screen& again = d.At(10);  // "9" typed
  EXPECT_EQ(Row(again, 9), "                 What direction is the wind coming from ?");
  EXPECT_EQ(Row(again, 18), std::string(30, ' ') + "<8> South West");
  EXPECT_EQ(Row(again, 19), std::string(44, ' ') + "9");
  EXPECT_EQ(Row(again, 20), "");
}

TEST(ForecastDialogue, ASkyOffTheMenuShowsTheWholeMenuAgain) {
  const Dialogue d("30\rr\r45\r8\r0\r6\r5\rn\r");
  EXPECT_EQ(d.readings.sky_condition, 5);
  EXPECT_EQ(d.rig.host.bells(), 2);
  // Pause 1 belongs to the second refusal, the 6, one past the last menu entry.
  EXPECT_EQ(Row(d.rig.host.pauses().at(1), 16), kNotice);
  const Screen& again = d.At(12);  // "6" typed
  EXPECT_EQ(Row(again, 7), "                            Enter Sky Conditions:");
  EXPECT_EQ(Row(again, 15), std::string(55, ' ') + "6");
  EXPECT_EQ(Row(again, 16), "");
}

TEST(ForecastDialogue, OnlyYAsksForAPrintedCopyAndWaitsUntilThePrinterIsReady) {
  for (const auto& [typed, ready] : {std::pair{"y", true},
                                     {"Y", true},
                                     {"yes", false},
                                     {"n", false},
                                     {"N", false},
                                     {"", false}}) {
    TestRig rig;
    rig.files.Put("nimb.cfg", "\"Reno\",\"1\"\r\n");
    rig.host.Type(std::string("30\rr\r45\r8\r1\r") + typed + "\r");
    // Only a yes leads to a further key wait, so the extra blank is typed just for those cases.
    if (ready) rig.host.Type(" ");
    ForecastState state;
    const PrintChoice choice = ForecastDialogue(rig.services, state).print_choice;
    // The whole answer has to be y or Y. The word yes, like an empty answer, means screen only and
    // is not asked again.
    EXPECT_EQ(choice, ready ? PrintChoice::kPrintedCopy : PrintChoice::kScreenOnly) << typed;
    EXPECT_EQ(Row(rig.screen(), 18), ready ? "  Press any key when ready..." : "") << typed;
  }
}

}  // namespace
}  // namespace nimbrel
