// nimbrel calc against the calculator screens: each table of readings is
// driven through the screen on the scripted console and through the command,
// and both give the same result text, refusals and overflows.
#include "commands/calc_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/calculator_rig.h"
#include "calculators/calculators.h"
#include "support/memory_command_host.h"
#include "support/screen_text.h"

namespace nimbrel {
namespace {

using testing::MemoryCommandHost;
using testing::Row;
using testing::RunCommandWith;
using testing::ScreenText;
using testing::TestRig;

// Puts the same readings through a calculator's screen and through the calc command and expects
// the same text from both. On the screen's side a small adapter gives each calculator one
// signature, and OnTheScreen types at a scripted console and reads back the rows of its last wait.
// On the command's side FromTheCommand runs the words on a fresh host in memory and checks the
// status before it returns the output. Later tests leave the screens aside for JSON, metric units,
// today's formulas, usage errors and help, and the last one calls the parser alone.
std::string WithoutLeadingBlanks(const std::string& text) {
  const std::size_t start = text.find_first_not_of(' ');
  return start == std::string::npos ? "" : text.substr(start);
}

// The screen's rows `rows` after typing `keys` (the answers and the key that
// leaves), as the command writes them.
template <typename Screen>
std::string OnTheScreen(Screen screen, std::string_view keys, std::vector<int> rows) {
  TestRig rig;
  // The keys go in before the screen runs, because the call does not return until the script has
  // taken it through the answers and out again.
  rig.host.Type(keys);
  screen(rig);
  std::string text;
  // The last wait is the one the leaving key answered, so the result is still on display there.
  // Each row gets a newline because the command ends its lines with one.
  for (const int row : rows) text += WithoutLeadingBlanks(Row(rig.host.waits().back(), row)) + "\n";
  return text;
}

// The command's standard output, its status and standard error checked.
std::string FromTheCommand(std::vector<std::string> words, int status = 0) {
  MemoryCommandHost host;
  EXPECT_EQ(RunCommandWith(RunCalc, host, words), status) << host.error;
  // On a refusal only the status is checked here; tests that care about the words of the error
  // keep their own host.
  if (status == 0) {
    EXPECT_EQ(host.error, "");
  }
  return host.output;
}

// The adapters share the type void(TestRig&), which lets OnTheScreen call any of them and lets the
// table of refusals hold them as plain function pointers.
void WindChillScreen(TestRig& rig) {
  WindChill(rig.services);
}

TEST(CalcCommand, WindChillAsTheScreenShowsIt) {
  struct Case {
    std::string temperature, speed, result;
  };
  // A negative number puts its minus where a positive one has a blank, hence "is-11" beside "is
  // 26"; adding a space would break the match with the screen. Readings are rounded to whole
  // degrees first: 20.5 goes to 20 and repeats the -11 of the second row, while 21.5 goes to 22
  // and gives -8.
  const Case cases[] = {
      {"30", "5", "The wind chill factor is 26 °F"},
      {"20", "20", "The wind chill factor is-11 °F"},
      {"32", "0", "The wind chill factor is 35 °F"},
      {"32", "-40", "The wind chill factor is 35 °F"},
      {"91", "40", "The wind chill factor is 90 °F"},
      {"-20", "25", "The wind chill factor is-75 °F"},
      {"0", "2121", "The wind chill factor is 2712 °F"},
      {"20.5", "20", "The wind chill factor is-11 °F"},  // halves to the even degree
      {"21.5", "20", "The wind chill factor is-8 °F"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.temperature + " " + c.speed);
    const std::string expected = c.result + "\n";
    EXPECT_EQ(OnTheScreen(WindChillScreen, c.temperature + "\r" + c.speed + "\r ", {12}), expected);
    EXPECT_EQ(FromTheCommand({"wind-chill", "--temp", c.temperature, "--wind", c.speed}), expected);
  }
  // Above skin temperature the screen's warning line goes to standard error.
  MemoryCommandHost hot;
  // The warning does not make the call fail: the status stays 0 and the result is still printed.
  // Keeping the warning off standard output leaves that stream with the result alone.
  EXPECT_EQ(RunCommandWith(RunCalc, hot, {"wind-chill", "--temp", "100", "--wind", "10"}), 0);
  EXPECT_EQ(hot.output, "The wind chill factor is 102 °F\n");
  EXPECT_EQ(hot.error, "nimbrel: The result is meaningless for temps. above 91.4 degrees.\n");
}

void CelsiusScreen(TestRig& rig) {
  CelsiusToFahrenheit(rig.services);
}
void FahrenheitScreen(TestRig& rig) {
  FahrenheitToCelsius(rig.services);
}

TEST(CalcCommand, ConversionsAsTheScreensShowThem) {
  // Results go down to the whole degree below, not to the nearest: 37 C is 98.6 F, shown as 98,
  // and -18 C is -0.4 F, shown as -1, where cutting off the fraction would give 0. The reading
  // itself is made whole first, so 2.5 counts as 2, which is 35.6 F and shows as 35. 18186 is the
  // last that fits: 32766.8 goes down to 32766.
  const std::pair<std::string, std::string> to_fahrenheit[] = {
      {"20", "20 °C equals 68 °F"},          {"37", "37 °C equals 98 °F"},
      {"-40", "-40 °C equals-40 °F"},        {"-18", "-18 °C equals-1 °F"},
      {"18186", "18186 °C equals 32766 °F"}, {"2.5", "2 °C equals 35 °F"},
  };
  for (const auto& [given, result] : to_fahrenheit) {
    EXPECT_EQ(OnTheScreen(CelsiusScreen, given + "\r ", {11}), result + "\n");
    EXPECT_EQ(FromTheCommand({"c-to-f", given}), result + "\n");
  }
  // The same rule holds in this direction: 31 F is -0.56 C and shows as -1, and -32768 F is
  // -18222.2 C and shows as -18223.
  const std::pair<std::string, std::string> to_celsius[] = {
      {"68", "68 °F EQUALS 20 °C"},
      {"31", "31 °F EQUALS-1 °C"},
      {"0", "0 °F EQUALS-18 °C"},
      {"-32768", "-32768 °F EQUALS-18223 °C"},
  };
  for (const auto& [given, result] : to_celsius) {
    EXPECT_EQ(OnTheScreen(FahrenheitScreen, given + "\r ", {11}), result + "\n");
    // The "--" ends the options, so the minus of -32768 cannot be read as the start of one. The
    // other direction passes -40 without it, so between them the two loops cover both spellings.
    EXPECT_EQ(FromTheCommand({"f-to-c", "--", given}), result + "\n");
  }
}

// The table has to be loaded into the state before the calculator is called with it. The state is
// new for each call, so nothing carries over from one row of the test to the next.
void HumidityScreen(TestRig& rig) {
  CalculatorState state;
  LoadHumidityTable(state);
  RelativeHumidity(rig.services, state);
}

TEST(CalcCommand, HumidityAsTheScreenShowsIt) {
  // Equal bulbs give 100 at 33 degrees but 99 at 100 degrees, so a shortcut that answers 100
  // whenever the bulbs agree would fail the last row. The rows also touch both ends of the
  // accepted range, 33 and 120.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"70", "60", "55"}, {"33", "33", "100"}, {"50", "33", "1"},   {"99", "69", "20"},
      {"72", "62", "56"}, {"35", "33", "82"},  {"120", "33", "17"}, {"100", "100", "99"},
  };
  for (const auto& [dry, wet, percent] : cases) {
    const std::string expected = "Relative humidity = " + percent + " percent\n";
    EXPECT_EQ(OnTheScreen(HumidityScreen, dry + "\r" + wet + "\r ", {13}), expected);
    EXPECT_EQ(FromTheCommand({"humidity", "--dry", dry, "--wet", wet}), expected);
  }
}

void CloudBaseScreen(TestRig& rig) {
  CloudBase(rig.services);
}

TEST(CalcCommand, CloudBaseAsTheScreenShowsIt) {
  // The heights fit 1000 feet for every 4.4 degrees between the bulbs, rounded to the nearest
  // foot: 10 degrees make 2272.7, shown as 2273, and 1 degree makes 227.3, shown as 227. Unlike
  // the temperature conversions, these do not go down to the whole number below.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"70", "60", "2273"}, {"70", "70", "0"},    {"70", "69", "227"},
      {"61", "33", "6364"}, {"62", "33", "6591"}, {"120", "33", "19773"},
  };
  for (const auto& [dry, wet, feet] : cases) {
    const std::string expected = "The cloud base is " + feet + " feet above the ground.\n";
    EXPECT_EQ(OnTheScreen(CloudBaseScreen, dry + "\r" + wet + "\r ", {16}), expected);
    EXPECT_EQ(FromTheCommand({"cloud-base", "--dry", dry, "--wet", wet}), expected);
  }
}

void SnowLevelScreen(TestRig& rig) {
  SnowLevel(rig.services);
}

TEST(CalcCommand, SnowLevelGivesBothOfTheScreensLines) {
  struct Case {
    std::string average, answer, elevation, above_sea, above_elevation;
  };
  // The height above the sea is the height above the elevation plus the elevation as typed: 2369 +
  // 1234.5 = 3603.5, and 5103 - 200 = 4903. Only the climb is rounded, so a fraction in the
  // elevation shows in the first line. The climb depends on the average and the answer, not on the
  // elevation: at 40 degrees it is 1458 without a yes and 2113 with one.
  const Case cases[] = {
      {"50", "n", "1500", "4780", "3280"},     {"50", "Y", "0", "4754", "4754"},
      {"40", "", "2000", "3458", "1458"},      {"40", "y", "2000", "4113", "2113"},
      {"45", "n", "1234.5", "3603.5", "2369"}, {"60", "n", "-200", "4903", "5103"},
      {"32.01", "n", "0", "2", "2"},           {"35.5", "n", "0", "638", "638"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.average + " " + c.answer + " " + c.elevation);
    const std::string expected = "The snow level above sea-level is " + c.above_sea +
                                 " feet.\nThe snow level above your elevation is " +
                                 c.above_elevation + " feet.\n";
    // The order of the keys is the order of the screen's questions, with the answer about the
    // clouds between the two numbers. The two result lines stand on rows 8 and 10, so both have to
    // be asked for.
    EXPECT_EQ(OnTheScreen(SnowLevelScreen, c.average + "\r" + c.answer + "\r" + c.elevation + "\r ",
                          {8, 10}),
              expected);
    std::vector<std::string> words = {"snow-level", "--average", c.average, "--elevation",
                                      c.elevation};
    // An empty answer counts as no, just like n, so the flag is left out for both.
    if (c.answer == "y" || c.answer == "Y") words.push_back("--above-clouds");
    EXPECT_EQ(FromTheCommand(words), expected);
  }
}

// What each screen refuses, and its words: on the screen at the refusal's
// pause, and from the command with status 2.
TEST(CalcCommand, RefusalsInTheScreensWords) {
  struct Case {
    void (*screen)(TestRig&);
    std::string keys;  // the refused reading, then one taken
    std::vector<std::string> words;
    std::string refusal;
  };
  // The screen asks again after a refusal, so each row's keys go on with good readings that let it
  // finish; the command has nobody to ask and stops at the refusal. Where both bulbs are out of
  // range, as with 32 and 30, the dry bulb's message is the one expected, which fixes the order of
  // the checks.
  const Case cases[] = {
      {HumidityScreen,
       "32\r70\r60\r ",
       {"humidity", "--dry", "32", "--wet", "30"},
       "The temp. must lie between 33 and 120 Degrees F.!"},
      {HumidityScreen,
       "121\r70\r60\r ",
       {"humidity", "--dry", "121", "--wet", "60"},
       "The temp. must lie between 33 and 120 Degrees F.!"},
      {HumidityScreen,
       "33\r34\r70\r60\r ",
       {"humidity", "--dry", "33", "--wet", "34"},
       "Hey that's impossible, read them again."},
      {HumidityScreen,
       "70\r20\r70\r60\r ",
       {"humidity", "--dry", "70", "--wet", "20"},
       "The temperature must be above freezing to be accurate"},
      {CloudBaseScreen,
       "32\r70\r60\r ",
       {"cloud-base", "--dry", "32", "--wet", "30"},
       "The temperature must lie between 33 and 120 degrees !!!"},
      {CloudBaseScreen,
       "50\r51\r70\r60\r ",
       {"cloud-base", "--dry", "50", "--wet", "51"},
       "That simply can't be, recheck your data."},
      {CloudBaseScreen,
       "50\r30\r70\r60\r ",
       {"cloud-base", "--dry", "50", "--wet", "30"},
       "The temperature must be above freezing to be accurate"},
      {SnowLevelScreen,
       "32\r50\rn\r0\r ",
       {"snow-level", "--average", "32", "--elevation", "0"},
       "The average temp must be above 32"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    TestRig rig;
    rig.host.Type(c.keys);
    c.screen(rig);
    // The next line takes the first pause, so an empty list has to stop the test here.
    ASSERT_FALSE(rig.host.pauses().empty());
    // The screen shows other text around the message, so it is searched for, while the command's
    // error has to match in full.
    EXPECT_NE(ScreenText(rig.host.pauses()[0]).find(c.refusal), std::string::npos);
    MemoryCommandHost host;
    EXPECT_EQ(RunCommandWith(RunCalc, host, c.words), 2);
    // A refused reading gives the message and nothing more, though it shares status 2 with the
    // usage errors, which also print the usage.
    EXPECT_EQ(host.error, "nimbrel: " + c.refusal + "\n");
    EXPECT_EQ(host.output, "");
  }
}

// Where the screen shows the error screen for code 6, the command says so
// with status 1.
TEST(CalcCommand, AnOverflowIsAResultTooLarge) {
  // The two conversions lie just past the range of -32768 to 32767: 18187 C is 32768.6 F and
  // -18223 C is -32769.4 F. The other rows have readings that are accepted in themselves, 1e38
  // among them, and fail only in the calculation, hence status 1 and not the 2 of a refused
  // reading.
  const std::vector<std::string> cases[] = {
      {"wind-chill", "--temp", "0", "--wind", "5000"},
      {"c-to-f", "18187"},
      {"c-to-f", "-18223"},
      {"snow-level", "--average", "1e38", "--elevation", "0"},
  };
  for (const auto& words : cases) {
    MemoryCommandHost host;
    EXPECT_EQ(RunCommandWith(RunCalc, host, words), 1) << words[0];
    EXPECT_EQ(host.error, "nimbrel: the result is too large\n");
    EXPECT_EQ(host.output, "");
  }
}

TEST(CalcCommand, JsonHasTheUnitsTheReadingsAndTheResultAsNumbers) {
  // The objects are compared as whole text, so the order of the keys and the spaces are fixed as
  // well as the values. The two conversions have no "units" key, since their own keys name the
  // scales. The option may be written with a space or an equals sign, and before or after the
  // temperature.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"wind-chill", "--temp", "20", "--wind", "20", "--format", "json"},
       R"({"units": "us", "temp": 20, "wind": 20, "wind_chill": -11})"},
      {{"c-to-f", "20", "--format=json"}, R"({"celsius": 20, "fahrenheit": 68})"},
      {{"f-to-c", "--format", "json", "68"}, R"({"fahrenheit": 68, "celsius": 20})"},
      {{"humidity", "--dry", "70", "--wet", "60", "--format", "json"},
       R"({"units": "us", "dry": 70, "wet": 60, "humidity": 55})"},
      {{"cloud-base", "--dry", "70", "--wet", "60", "--format", "json"},
       R"({"units": "us", "dry": 70, "wet": 60, "cloud_base": 2273})"},
      {{"snow-level", "--average", "45", "--elevation", "1234.5", "--format", "json"},
       R"({"units": "us", "average": 45, "elevation": 1234.5, "above_clouds": false, )"
       R"("above_sea_level": 3603.5, "above_elevation": 2369})"},
      // Metric: the readings as given, the answer converted back.
      {{"wind-chill", "--temp", "-4", "--wind", "30", "--units", "metric", "--format", "json"},
       R"({"units": "metric", "temp": -4, "wind": 30, "wind_chill": -19})"},
      {{"humidity", "--dry", "21.1", "--wet", "15.6", "--units", "metric", "--format", "json"},
       R"({"units": "metric", "dry": 21.1, "wet": 15.6, "humidity": 55})"},
      {{"cloud-base", "--dry", "21.1", "--wet", "15.6", "--units", "metric", "--format", "json"},
       R"({"units": "metric", "dry": 21.1, "wet": 15.6, "cloud_base": 693})"},
      {{"snow-level", "--average", "10", "--elevation", "457.2", "--units", "metric", "--format",
        "json"},
       R"({"units": "metric", "average": 10, "elevation": 457.2, "above_clouds": false, )"
       R"("above_sea_level": 1457, "above_elevation": 1000})"},
  };
  for (const auto& [words, json] : cases) EXPECT_EQ(FromTheCommand(words), json + "\n");
}

// A metric reading is first turned into the screen's units and made whole, then checked, and only
// the answer is turned back. Humidity is a percentage and so comes out the same in either system.
// Checking before converting would hold Celsius readings against limits that are in Fahrenheit.
TEST(CalcCommand, MetricReadingsAreConvertedBeforeTheChecksAndTheAnswerBack) {
  // 21.1 C is 69.98 F, taken as 70; 15.6 C is 60.08 F, taken as 60.
  EXPECT_EQ(FromTheCommand({"humidity", "--dry", "21.1", "--wet", "15.6", "--units", "metric"}),
            "Relative humidity = 55 percent\n");
  // 2273 feet are 692.8 m.
  EXPECT_EQ(FromTheCommand({"cloud-base", "--dry", "21.1", "--wet", "15.6", "--units", "metric"}),
            "The cloud base is 693 metres above the ground.\n");
  // -6.7 C and 32.2 km/h: 20 F and 20 mph, whose -11 F is -23.9 C.
  EXPECT_EQ(FromTheCommand({"wind-chill", "--temp", "-6.7", "--wind", "32.2", "--units", "metric"}),
            "The wind chill factor is-24 °C\n");
  // 10 C is 50 F; 457.2 m is 1500 feet; 4780 and 3280 feet are 1456.9 and 999.7 m.
  EXPECT_EQ(FromTheCommand(
                {"snow-level", "--average", "10", "--elevation", "457.2", "--units", "metric"}),
            "The snow level above sea-level is 1457 metres.\n"
            "The snow level above your elevation is 1000 metres.\n");
  // 0 C is 32 F, which the snow level refuses; -0.4 C is 31.28 F, taken as 31, which the
  // humidity refuses, and 0.4 C is 32.72 F, taken as 33.
  FromTheCommand({"snow-level", "--average", "0", "--elevation", "0", "--units", "metric"}, 2);
  FromTheCommand({"humidity", "--dry", "-0.4", "--wet", "-0.4", "--units", "metric"}, 2);
  // Both bulbs come to 33, the lowest the humidity accepts, and give the 100 of the screen's own
  // table.
  EXPECT_EQ(FromTheCommand({"humidity", "--dry", "0.4", "--wet", "0.4", "--units", "metric"}),
            "Relative humidity = 100 percent\n");
}

// Today's formulas: the text and the JSON in the units asked for, and what
// they refuse.
TEST(CalcCommand, TodaysFormulasInTheUnitsAsked) {
  struct Case {
    std::vector<std::string> words;
    int status;
    std::string output;  // or the error, for a refusal
  };
  // Unlike the screen's formulas, the cloud base from a dew point does not make its readings whole
  // first. 21 and 13 C are 69.8 and 55.4 F, 14.4 degrees apart, which makes 3272.7 feet or 997.5
  // m, shown as 998; rounding to 70 and 55 first would give 1039. Outside the index's range the
  // nws wind chill still ends with status 0 and gives the air temperature: 12 C is 53.6 F, above
  // the limit of 50. Its note goes to standard output, not to standard error like the screen's
  // warning.
  const Case cases[] = {
      {{"wind-chill", "--temp", "0", "--wind", "15", "--formula", "nws", "--format", "json"},
       0,
       R"({"units": "us", "temp": 0, "wind": 15, "formula": "nws", "wind_chill": -19, )"
       R"("applies": true})"
       "\n"},
      // The same, 1945's: the screen's.
      {{"wind-chill", "--temp", "0", "--wind", "15", "--formula", "1945"},
       0,
       "The wind chill factor is-32 °F\n"},
      // Environment Canada's form: 13.12 - 11.06 - 18.92 - 11.74 = -28.6 C.
      {{"wind-chill", "--temp", "-17.8", "--wind", "24.1", "--formula", "nws", "--units", "metric"},
       0,
       "The wind chill factor is-29 °C\n"},
      {{"wind-chill", "--temp", "30", "--wind", "2", "--formula", "nws"},
       0,
       "The wind chill factor is 30 °F\n"
       "The index does not apply above 50 °F or below 3 mph: this is the air temperature.\n"},
      {{"wind-chill", "--temp", "12", "--wind", "20", "--formula", "nws", "--units", "metric",
        "--format", "json"},
       0,
       R"({"units": "metric", "temp": 12, "wind": 20, "formula": "nws", "wind_chill": 12, )"
       R"("applies": false})"
       "\n"},
      {{"heat-index", "--temp", "90", "--humidity", "60", "--format", "json"},
       0,
       R"({"units": "us", "temp": 90, "humidity": 60, "heat_index": 100})"
       "\n"},
      // 32.2 C is 89.96 F, whose 99.9 F are 37.7 C.
      {{"heat-index", "--temp", "32.2", "--humidity", "60", "--units", "metric"},
       0,
       "The heat index is 38 °C\n"},
      {{"dew-point", "--temp", "68", "--humidity", "50"}, 0, "The dew point is 48.7 °F\n"},
      {{"dew-point", "--temp", "20", "--humidity", "50", "--units", "metric", "--format", "json"},
       0,
       R"({"units": "metric", "temp": 20, "humidity": 50, "dew_point": 9.3})"
       "\n"},
      // From a psychrometer: the humidity screen's 55 percent at 70 F.
      {{"dew-point", "--dry", "70", "--wet", "60", "--format", "json"},
       0,
       R"({"units": "us", "dry": 70, "wet": 60, "humidity": 55, "dew_point": 53.1})"
       "\n"},
      {{"cloud-base", "--temp", "70", "--dew-point", "56"},
       0,
       "The cloud base is 3182 feet above the ground.\n"},
      {{"cloud-base", "--temp", "21", "--dew-point", "13", "--units", "metric", "--format", "json"},
       0,
       R"({"units": "metric", "temp": 21, "dew_point": 13, "cloud_base": 998})"
       "\n"},
      {{"cloud-base", "--temp", "50", "--dew-point", "51"},
       2,
       "nimbrel: The dew point cannot be above the temperature.\n"},
      {{"heat-index", "--temp", "90", "--humidity", "-1"},
       2,
       "nimbrel: The relative humidity must be 0 or more and at most 100 percent.\n"},
      {{"dew-point", "--temp", "90", "--humidity", "0"},
       2,
       "nimbrel: The relative humidity must be above 0 and at most 100 percent.\n"},
      {{"dew-point", "--dry", "32", "--wet", "30"},
       2,
       "nimbrel: The temp. must lie between 33 and 120 Degrees F.!\n"},
  };
  for (const Case& c : cases) {
    // The trace reads the first three words, so a row added to the table needs at least three.
    SCOPED_TRACE(c.words[0] + " " + c.words[1] + " " + c.words[2]);
    MemoryCommandHost host;
    EXPECT_EQ(RunCommandWith(RunCalc, host, c.words), c.status) << host.error;
    // One column serves both streams: the output when the status is 0, the error otherwise. The
    // stream not chosen is shown at most in a failure's message and is not compared.
    EXPECT_EQ(c.status == 0 ? host.output : host.error, c.output);
  }
}

TEST(CalcCommand, UsageErrors) {
  // A clash between options is reported before a missing one: --dry with --dew-point also lacks
  // --wet and --temp, yet the clash is what is named. The wind chill's readings have to fit -32768
  // to 32767, so 40000 is refused as a misuse before anything is calculated.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, "nimbrel: calc needs a calculator's name\n"},
      {{"dewpoint"}, "nimbrel: unknown calculator 'dewpoint'\n"},
      {{"wind-chill", "--temp", "20"}, "nimbrel: missing --wind\n"},
      {{"wind-chill", "--temp", "20.5.1", "--wind", "3"},
       "nimbrel: not a whole number from -32768 to 32767 for --temp: '20.5.1'\n"},
      {{"wind-chill", "--temp", "40000", "--wind", "3"},
       "nimbrel: not a whole number from -32768 to 32767 for --temp: '40000'\n"},
      {{"c-to-f"}, "nimbrel: missing the temperature to convert\n"},
      {{"c-to-f", "1", "2"}, "nimbrel: unexpected argument '2'\n"},
      {{"c-to-f", "1", "--units", "metric"}, "nimbrel: unknown option '--units'\n"},
      {{"humidity", "--dry", "70", "--wet", "60", "extra"},
       "nimbrel: unexpected argument 'extra'\n"},
      {{"snow-level", "--average", "x", "--elevation", "0"},
       "nimbrel: not a number for --average: 'x'\n"},
      {{"wind-chill", "--temp", "20", "--wind", "3", "--formula", "2001"},
       "nimbrel: not a choice of --formula: '2001'\n"},
      {{"cloud-base", "--dry", "70", "--dew-point", "60"},
       "nimbrel: --dry does not go with --dew-point\n"},
      {{"dew-point", "--temp", "70", "--wet", "60"}, "nimbrel: --wet does not go with --temp\n"},
      {{"heat-index", "--temp", "90"}, "nimbrel: missing --humidity\n"},
  };
  for (const auto& [words, error] : cases) {
    MemoryCommandHost host;
    EXPECT_EQ(RunCommandWith(RunCalc, host, words), 2) << error;
    // Only the start is compared because the usage follows the message; the next check looks for
    // it.
    EXPECT_TRUE(host.error.starts_with(error)) << host.error;
    EXPECT_NE(host.error.find("Usage: nimbrel calc"), std::string::npos) << host.error;
    EXPECT_EQ(host.output, "");
  }
}

TEST(CalcCommand, HelpForTheCommandAndEachCalculator) {
  MemoryCommandHost all;
  EXPECT_EQ(RunCommandWith(RunCalc, all, {"--help"}), 0);
  EXPECT_TRUE(all.output.starts_with("Usage: nimbrel calc wind-chill|c-to-f|f-to-c|"));
  EXPECT_NE(all.output.find("Examples:\n  nimbrel calc wind-chill"), std::string::npos);
  // The name is a std::string, not a pointer to characters, so that the expected usage line can be
  // built with +.
  for (const std::string name : {"wind-chill", "c-to-f", "f-to-c", "humidity", "cloud-base",
                                 "snow-level", "heat-index", "dew-point"}) {
    MemoryCommandHost host;
    // No readings are given, so asking for help has to be answered before missing options are
    // looked for.
    EXPECT_EQ(RunCommandWith(RunCalc, host, {name, "-h"}), 0) << name;
    EXPECT_TRUE(host.output.starts_with("Usage: nimbrel calc " + name)) << host.output;
    EXPECT_NE(host.output.find("--format FORMAT"), std::string::npos) << name;
  }
}

// The words after a calculator's name read into its request from the
// calculators' table alone: readings in the screen's units and as given.
TEST(CalcParse, WordsBecomeTheReadingsTheScreenTakes) {
  // The calculator is handed over directly, so its name is not among the words.
  const auto metric = calc_command::Parse(
      kWindChillCalculator, std::vector<std::string_view>{"--temp", "-5", "--wind=20", "--units",
                                                          "metric", "--format", "json"});
  ASSERT_TRUE(std::holds_alternative<calc_command::Request>(metric));
  const auto& request = std::get<calc_command::Request>(metric);
  // The addresses are compared: the request refers to the calculator it was given and holds no
  // copy of it.
  EXPECT_EQ(request.calculator, &kWindChillCalculator);
  // -5 C is exactly 23 F, and 20 km/h is 12.4 mph, made whole as 12. The words as typed are kept
  // apart in given, because the JSON repeats the readings in the user's own units and converting
  // 12 mph back would give 19.3.
  EXPECT_EQ(request.readings, (std::vector<double>{23, 12}));  // 23 F, 12 mph
  EXPECT_EQ(request.given, (std::vector<double>{-5, 20}));
  EXPECT_EQ(request.units, Units::kMetric);
  EXPECT_EQ(request.format, calc_command::AnswerFormat::kJson);

  const auto flag = calc_command::Parse(
      kSnowLevelCalculator,
      std::vector<std::string_view>{"--average", "50", "--elevation", "1500", "--above-clouds"});
  ASSERT_TRUE(std::holds_alternative<calc_command::Request>(flag));
  // A flag that is present becomes a reading of 1, placed after the numbers.
  EXPECT_EQ(std::get<calc_command::Request>(flag).readings, (std::vector<double>{50, 1500, 1}));

  // A wrong value is reported ahead of a missing option: --units si is named although --wet is
  // missing too. With two wrong values, as in the last row, the format is named and the units are
  // not.
  const struct {
    const Calculator* calculator;
    std::vector<std::string_view> words;
    std::string_view why;
  } misuses[] = {
      {&kCelsiusToFahrenheitCalculator, {}, "missing the temperature to convert"},
      {&kCelsiusToFahrenheitCalculator, {"1", "2"}, "unexpected argument '2'"},
      {&kCelsiusToFahrenheitCalculator, {"20", "--units", "metric"}, "unknown option '--units'"},
      {&kHumidityCalculator, {"--dry", "70", "--units", "si"}, "not a choice of --units: 'si'"},
      {&kHumidityCalculator, {"--dry", "70"}, "missing --wet"},
      {&kWindChillCalculator,
       {"--temp", "20", "--wind", "20", "--format", "xml", "--units", "si"},
       "not a choice of --format: 'xml'"},
  };
  for (const auto& c : misuses) {
    const auto parsed = calc_command::Parse(*c.calculator, c.words);
    ASSERT_TRUE(std::holds_alternative<Misuse>(parsed)) << c.why;
    EXPECT_EQ(std::get<Misuse>(parsed).why, c.why);
  }
}

}  // namespace
}  // namespace nimbrel
