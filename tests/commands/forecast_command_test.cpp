// nimbrel forecast against the full-screen program: the same readings give
// the same report, rule for rule and line for line, and the same paper.
#include "commands/forecast_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "console/line_conversion.h"
#include "forecast/forecast.h"
#include "forecast/forecast_report.h"
#include "forecast/reading_words.h"
#include "shell/start_up.h"
#include "support/memory_command_host.h"
#include "support/screen_text.h"
#include "support/test_rig.h"

namespace nimbrel {
namespace {

using testing::LinesOf;
using testing::MemoryCommandHost;
using testing::Row;
using testing::RunCommandWith;
using testing::TestRig;

// One set of readings for both sides of a comparison: Words turns it into options for the command,
// and ProgramForecast into keys for the full-screen program. The barometer is in inches of mercury
// and the temperature in degrees F; wind (1 to 8) and sky (1 to 5) are the menu numbers.
struct Readings {
  float barometer;
  Trend trend;
  int temperature;
  int wind;
  int sky;
};

// std::to_chars without a precision gives the fewest digits that read back as the same float, so
// 30.3f becomes "30.3" on the command line and at the keyboard alike. It writes no terminating
// null, hence the string is built up to the returned end.
std::string Shortest(float value) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// The words of `more` go last on purpose: a repeated option takes its later value, so a test can
// spoil one reading by adding it again. The --city pair must stay the last of the fixed words,
// because the city file tests cut off the final two to leave the town out.
std::vector<std::string> Words(const Readings& r, std::vector<std::string> more = {}) {
  std::vector<std::string> words = {
      "--barometer", Shortest(r.barometer),         "--trend", std::string(TrendWord(r.trend)),
      "--temp",      std::to_string(r.temperature), "--wind",  std::to_string(r.wind),
      "--sky",       std::to_string(r.sky),         "--city",  "Reno"};
  words.insert(words.end(), more.begin(), more.end());
  return words;
}

// The command's text output for `r`, its exit status checked.
std::vector<std::string> CommandLines(const Readings& r, std::vector<std::string> more = {}) {
  // These are EXPECTs in a helper that returns a value, so a failed command still returns its
  // lines, perhaps none. A caller that indexes or slices them has to check their number first.
  MemoryCommandHost host;
  EXPECT_EQ(RunCommandWith(RunForecast, host, Words(r, std::move(more))), 0) << host.error;
  EXPECT_EQ(host.error, "");
  return LinesOf(host.output);
}

// The lines as a screen row shows them: without their trailing blanks.
std::string Shown(std::string line) {
  // For a line of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
  // line is erased. For "ab  " it gives 1, and the erase starts at 2.
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

// The text output holds the copy's top (margin, title, pressure, header,
// separator: ten lines), then the forecast lines.
constexpr std::size_t kTopLines = 10;

// The list must hold at least kTopLines lines, since an iterator moved past the end is undefined
// behaviour.
std::vector<std::string> ForecastPart(const std::vector<std::string>& lines) {
  return {lines.begin() + kTopLines, lines.end()};
}

// The forecast lines of a report screen: they run from row 12, or end on
// row 22 when there are more than ten, where the prompt covers columns 18 on.
void ExpectScreenShows(const Screen& screen, const std::vector<std::string>& forecast) {
  // Ten lines fill rows 12 to 21. Eleven also start on row 12 (23 - 11) and end on row 22; twelve
  // start on row 11, as the screen has moved up by one.
  const int count = static_cast<int>(forecast.size());
  const int first_row = count <= 10 ? 12 : 23 - count;
  for (int i = 0; i < count; ++i) {
    const int row = first_row + i;
    const std::string expected = Shown(forecast[static_cast<std::size_t>(i)]);
    if (row == 22) {
      EXPECT_EQ(Row(screen, row).substr(0, 17), expected.substr(0, 17)) << "row " << row;
    } else {
      EXPECT_EQ(Row(screen, row), expected) << "row " << row;
    }
  }
  // The row under the forecast must be empty, which catches a line the screen has and the command
  // lacks. With ten lines that row would be 22, where the prompt stands, so the check stops at
  // nine.
  if (count < 10) {
    EXPECT_EQ(Row(screen, 12 + count), "");
  }
}

// The whole program on a scripted console, from the main menu's G to the
// report, in Reno; the screen of the report, or its printed copy.
struct ProgramForecast {
  // The city file and every key must be in place before StartUp, which plays the script through to
  // the menu's q. The answers follow the dialogue's order: barometer, trend, temperature, wind,
  // sky, print. A printed report takes one more key than one shown only on the screen.
  explicit ProgramForecast(const Readings& r, bool print = false) {
    rig.files.Put("nimb.cfg", "\"Reno\",\"1\"\r\n");
    // The letters are of mixed case, so the dialogue is seen to take both.
    const char trend = r.trend == Trend::kRising ? 'R' : r.trend == Trend::kFalling ? 'f' : 'S';
    rig.host.Type(" g" + Shortest(r.barometer) + "\r" + trend + "\r" +
                  std::to_string(r.temperature) + "\r" + std::to_string(r.wind) + "\r" +
                  std::to_string(r.sky) + "\r" + (print ? "y\r " : "n\r") + " q");
    StartUp(rig.host, rig.printer, rig.files);
  }
  // The host keeps the screen of each wait for a key. The last wait is the menu's, answered by q,
  // so the report is the one before it. With fewer than two waits the index wraps round to a huge
  // number, and at() throws rather than reading outside the list.
  const Screen& Report() const {
    const auto& waits = rig.host.waits();
    return waits.at(waits.size() - 2);
  }
  // The rig lives as long as this object, so the reference from Report() and the printer's copies
  // may be used only while the ProgramForecast exists.
  TestRig rig;
};

TEST(ForecastCommand, ReadingsGiveTheFullScreenProgramsReport) {
  // Neighbouring cases differ in one reading where they can: 39 and 40 degrees at 29.85 show rule
  // 13 dropping out, and a rising or falling 30.0 shows rule 2 doing so. The line counts matter
  // too, since eleven and twelve lines reach row 22 and only twelve scroll the screen.
  const Readings cases[] = {
      {30.5f, Trend::kFalling, 28, 3, 2},    // band 1 ignores the trend: rule 1
      {30.3f, Trend::kRising, 28, 1, 4},     // band 1, no rule: the fallback line
      {30.0f, Trend::kRising, 45, 8, 1},     // rules 2, 5 and 8: eleven lines
      {30.0f, Trend::kFalling, 45, 8, 1},    // rules 5 and 8
      {29.9f, Trend::kSteady, 45, 1, 3},     // band 2, no rule
      {29.85f, Trend::kSteady, 39, 4, 1},    // band 3: rules 13, 16 and 22
      {29.85f, Trend::kSteady, 40, 4, 1},    // rules 16 and 22
      {29.0f, Trend::kRising, 45, 8, 5},     // band 4: rules 26, 30 and 31, twelve lines
      {27.0f, Trend::kFalling, -5, 2, 3},    // the lowest reading; a negative temperature
      {34.0f, Trend::kSteady, 32767, 7, 1},  // the highest; T+5 beyond 16 bits
      {29.92f, Trend::kRising, 60, 7, 3},    // rule 10 with its rise on the screen
  };
  for (const Readings& r : cases) {
    SCOPED_TRACE(Shortest(r.barometer) + " " + std::string(TrendWord(r.trend)) + " " +
                 std::to_string(r.temperature) + " wind " + std::to_string(r.wind) + " sky " +
                 std::to_string(r.sky));
    const std::vector<std::string> lines = CommandLines(r);
    const ProgramForecast program(r);
    const Screen& report = program.Report();
    // This stops the test before lines[9] and ForecastPart reach past the end of a short output.
    ASSERT_GT(lines.size(), kTopLines);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6),
              (std::vector<std::string>{"", "", "", "",
                                        "                             "
                                        "Nimbrel - version 3.50",
                                        ""}));
    // Twelve forecast lines scroll the screen up by a row.
    const int scrolled = lines.size() - kTopLines == 12 ? 1 : 0;
    // With twelve forecast lines the pressure stands on row 7 and the header on row 9; with fewer
    // they are on rows 8 and 10.
    EXPECT_EQ(" " + Row(report, 8 - scrolled), lines[6]);  // the copy's, one blank further in
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(Row(report, 10 - scrolled), lines[8]);
    EXPECT_EQ(lines[9], std::string(80, '_'));
    ExpectScreenShows(report, ForecastPart(lines));
    EXPECT_TRUE(program.rig.printer.copies().empty());
  }
}

// Every band, trend, wind and sky, with temperatures at the rules' edges:
// the command's lines are those the report screen shows for the same
// readings, run through the same rules on the scripted console.
TEST(ForecastCommand, EveryReadingGivesTheReportScreensLines) {
  // One pressure from each band is enough here, as the test above covers the ends of the range.
  // The loops make 4 x 3 x 8 x 5 x 4 = 1920 sets of readings.
  const float bands[] = {30.5f, 30.0f, 29.8f, 29.0f};
  const Trend trends[] = {Trend::kRising, Trend::kFalling, Trend::kSteady};
  // The outer two are the ends of a 16-bit integer, which the casts below need the values to fit;
  // 39 and 40 lie on either side of the edge of rule 13.
  const int temperatures[] = {-32768, 39, 40, 32767};
  // The state is loaded once and serves every turn of the loops. Since no dialogue or city file
  // takes part, the town is set by hand, and it must be the "Reno" that Words gives the command or
  // the headers would differ.
  ForecastState state;
  LoadForecastData(state);
  state.city_name = "Reno";
  for (const float barometer : bands) {
    for (const Trend trend : trends) {
      for (int wind = 1; wind <= 8; ++wind) {
        for (int sky = 1; sky <= 5; ++sky) {
          for (const int temperature : temperatures) {
            const Readings r{barometer, trend, temperature, wind, sky};
            SCOPED_TRACE(Shortest(barometer) + " " + std::string(TrendWord(trend)) + " " +
                         std::to_string(temperature) + " wind " + std::to_string(wind) + " sky " +
                         std::to_string(sky));
            // A fresh rig for each set of readings keeps the screens of earlier turns out of
            // waits().
            TestRig rig;
            // The key has to be queued before ForecastReport runs, because the report waits for
            // one at its end. Nothing follows that wait, so the report is waits().back() here and
            // not the last but one, as in ProgramForecast.
            rig.host.Type(" ");
            ForecastReport(rig.services, state,
                           {barometer, trend, static_cast<std::int16_t>(temperature),
                            static_cast<std::int16_t>(wind), static_cast<std::int16_t>(sky),
                            PrintChoice::kScreenOnly});
            const std::vector<std::string> lines = CommandLines(r);
            ASSERT_GT(lines.size(), kTopLines);
            ExpectScreenShows(rig.host.waits().back(), ForecastPart(lines));
          }
        }
      }
    }
  }
}

// The whole output is compared, so the order of the keys counts as well as their values. 30 inches
// are about 1015.9 hPa, given as 1016. The wind and sky come back as words (8 as "SW", 1 as
// "clear"), while the lines keep their blanks at both ends. The seventh line's 50 is the reading
// of 45 plus 5.
TEST(ForecastCommand, JsonHasTheUnitsTheTownTheDateThePressureTheReadingsTheRulesAndTheLines) {
  MemoryCommandHost host;
  ASSERT_EQ(RunCommandWith(RunForecast, host,
                           Words({30.0f, Trend::kRising, 45, 8, 1}, {"--format", "json"})),
            0);
  EXPECT_EQ(host.output,
            "{\n"
            "  \"units\": \"us\",\n"
            "  \"town\": \"Reno\",\n"
            "  \"date\": \"2026-12-21\",\n"
            "  \"pressure_mb\": 1016,\n"
            "  \"readings\": {\"barometer\": 30, \"trend\": \"rising\", \"temperature\": 45, "
            "\"wind\": \"SW\", \"sky\": \"clear\"},\n"
            "  \"rules\": [2, 5, 8],\n"
            "  \"lines\": [\n"
            "    \"    Clear or scattered clouds\",\n"
            "    \"    The temperature is 45 degrees F.\",\n"
            "    \"    Little temperature change\",\n"
            "    \"    Clear or scattered clouds\",\n"
            "    \"    Increasing clouds\",\n"
            "    \"    Slowly rising temperatures\",\n"
            "    \"    The temperature is 45 and will rise to approx  50 degrees F.\",\n"
            "    \"    Precipitation possible within 24 hours\",\n"
            "    \"    Little temperature change\",\n"
            "    \"    However, if barometer falls for the next 6 hours, then \",\n"
            "    \"    Clear or scattered clouds\"\n"
            "  ]\n"
            "}\n");

  const std::pair<Readings, std::string> rules[] = {
      {{30.0f, Trend::kFalling, 45, 8, 1}, "[5, 8]"},
      {{29.85f, Trend::kSteady, 39, 4, 1}, "[13, 16, 22]"},
      {{29.0f, Trend::kRising, 45, 8, 5}, "[26, 30, 31]"},
      {{29.9f, Trend::kRising, 45, 1, 3}, "[]"},  // the fallback line, from no rule
  };
  for (const auto& [r, expected] : rules) {
    MemoryCommandHost json;
    RunCommandWith(RunForecast, json, Words(r, {"--format", "json"}));
    // The key, the brackets and the comma after them pin the whole list, so "[5, 8]" cannot be
    // found inside "[2, 5, 8]".
    EXPECT_NE(json.output.find("\"rules\": " + expected + ","), std::string::npos) << json.output;
  }
}

TEST(ForecastCommand, TheReadingsInWordsLettersAndMenuNumbers) {
  // The answer to wind 6 and sky 4 is the measure for all the spellings. Since the full text is
  // compared, header included, each spelling also needs the same pressure, temperature and town.
  const std::vector<std::string> by_numbers = CommandLines({29.5f, Trend::kRising, 45, 6, 4});
  const std::vector<std::vector<std::string>> spellings = {
      {"--trend", "r", "--wind", "NW", "--sky", "overcast"},
      {"--trend", "R", "--wind", "nw", "--sky", "4"},
      {"--trend", "Rising", "--wind", "North-West", "--sky", "OVERCAST"},
      {"--trend=RISING", "--wind=north-west", "--sky=Overcast"},
  };
  for (const auto& spelling : spellings) {
    std::vector<std::string> words = {"--barometer", "29.5", "--temp", "45", "--city", "Reno"};
    words.insert(words.end(), spelling.begin(), spelling.end());
    MemoryCommandHost host;
    EXPECT_EQ(RunCommandWith(RunForecast, host, words), 0) << host.error;
    EXPECT_EQ(LinesOf(host.output), by_numbers) << spelling[1];
  }
  // Here the word readers are called directly, which covers the directions and skies the command
  // lines above leave out.
  const std::pair<std::string_view, int> winds[] = {
      {"n", 1},  {"S", 2},          {"east", 3},       {"W", 4}, {"ne", 5},
      {"NW", 6}, {"south-east", 7}, {"South-West", 8}, {"8", 8},
  };
  for (const auto& [word, number] : winds) EXPECT_EQ(WindFromWord(word), number) << word;
  const std::pair<std::string_view, int> skies[] = {
      {"clear", 1},    {"High-Clouds", 2},     {"low-clouds", 3},
      {"overcast", 4}, {"overcast-precip", 5}, {"5", 5},
  };
  for (const auto& [word, number] : skies) EXPECT_EQ(SkyFromWord(word), number) << word;
}

TEST(ForecastCommand, ValuesTheDialogueWouldNotTakeAreRefused) {
  // Each case adds a bad word to these good readings, so the message can only be about that word.
  // This relies on a repeated option taking its later value.
  const Readings ok{30.0f, Trend::kRising, 45, 8, 1};
  struct Case {
    std::vector<std::string> words;
    std::string error;
  };
  const std::string planet =
      "nimbrel: This is planet Earth, remember ? A barometer reads 27 to 34 inches of mercury "
      "(914 to 1151 hPa).\n";
  // The numbers lie just outside what is taken: 26.9 and 34.1 around 27 to 34, winds 0 and 9
  // around 1 to 8, sky 6 after 5, and 32768 one above the 16-bit limit. An empty --temp counts as
  // having no value, just like a --city at the end of the line.
  const Case cases[] = {
      {Words({26.9f, ok.trend, 45, 8, 1}), planet},
      {Words({34.1f, ok.trend, 45, 8, 1}), planet},
      {Words(ok, {"--barometer", "0"}), planet},
      {Words(ok, {"--trend", "x"}), "nimbrel: not a trend (rising, falling or steady): 'x'\n"},
      {Words(ok, {"--trend", "Rise"}),
       "nimbrel: not a trend (rising, falling or steady): 'Rise'\n"},
      {Words(ok, {"--wind", "9"}),
       "nimbrel: not a wind direction (N, S, E, W, NE, NW, SE, SW, a name or 1 to 8): '9'\n"},
      {Words(ok, {"--wind", "0"}),
       "nimbrel: not a wind direction (N, S, E, W, NE, NW, SE, SW, a name or 1 to 8): '0'\n"},
      {Words(ok, {"--sky", "6"}),
       "nimbrel: not a sky (clear, high-clouds, low-clouds, overcast, overcast-precip or 1 to "
       "5): '6'\n"},
      {Words(ok, {"--temp", "32768"}),
       "nimbrel: not a whole number from -32768 to 32767 for --temp: '32768'\n"},
      {Words(ok, {"--temp", "warm"}),
       "nimbrel: not a whole number from -32768 to 32767 for --temp: 'warm'\n"},
      {Words(ok, {"--temp", ""}), "nimbrel: option '--temp' needs a value\n"},
      {Words(ok, {"--format", "xml"}), "nimbrel: not a choice of --format: 'xml'\n"},
      {Words(ok, {"--units", "imperial"}), "nimbrel: not a choice of --units: 'imperial'\n"},
      {Words(ok, {"--colour"}), "nimbrel: unknown option '--colour'\n"},
      {Words(ok, {"--print=yes"}), "nimbrel: option '--print' takes no value\n"},
      {Words(ok, {"tomorrow"}), "nimbrel: unexpected argument 'tomorrow'\n"},
      {{"--barometer", "30", "--trend", "r", "--wind", "1", "--sky", "1"},
       "nimbrel: missing --temp\n"},
      {Words(ok, {"--city"}), "nimbrel: option '--city' needs a value\n"},
  };
  for (const Case& c : cases) {
    MemoryCommandHost host;
    EXPECT_EQ(RunCommandWith(RunForecast, host, c.words), 2) << c.error;
    // Only the start is compared, because a usage line may follow the message. The status of 2 and
    // the empty output belong to every misuse, so a refused command leaves no half-written report.
    EXPECT_TRUE(host.error.starts_with(c.error)) << host.error;
    EXPECT_EQ(host.output, "");
  }
  // The ends of the range are taken, as the dialogue takes them.
  EXPECT_EQ(CommandLines({27.0f, ok.trend, 45, 8, 1}).at(6).substr(0, 20), "        27 inches of");
  EXPECT_EQ(CommandLines({34.0f, ok.trend, 45, 8, 1}).at(6).substr(0, 20), "        34 inches of");
}

TEST(ForecastCommand, TheTemperatureFollowsTheWholeNumberRules) {
  // Halves go to the even number: 44.5 becomes 44 but 45.5 becomes 46. A small negative such as
  // -0.4 becomes 0 without a minus sign, and 32767.4 is still taken because it rounds to the
  // largest value allowed.
  const std::pair<std::string, std::string> cases[] = {
      {"44.5", "44"}, {"45.5", "46"}, {"-0.4", "0"}, {"-32768", "-32768"}, {"32767.4", "32767"},
  };
  for (const auto& [typed, read] : cases) {
    MemoryCommandHost host;
    RunCommandWith(RunForecast, host,
                   {"--barometer", "30", "--trend", "s", "--wind", "1", "--sky", "1", "--temp",
                    typed, "--format", "json"});
    // The comma is part of the search, so "44" is not satisfied by a number that merely starts
    // with those digits.
    EXPECT_NE(host.output.find("\"temperature\": " + read + ","), std::string::npos)
        << typed << host.output << host.error;
  }
}

TEST(ForecastCommand, MetricReadingsAreConvertedBeforeTheChecksAndGivenBackAsGiven) {
  MemoryCommandHost host;
  // 1016.4 hPa are about 30.01 inches, within the 27 to 34 allowed, and 7 C are 44.6 F. The rules
  // work on the converted values, but the JSON must repeat 1016.4 and 7 as typed, not values
  // converted there and back.
  ASSERT_EQ(RunCommandWith(RunForecast, host,
                           {"--barometer", "1016.4", "--trend", "s", "--wind", "nw", "--sky", "4",
                            "--temp", "7", "--units", "metric", "--format", "json"}),
            0)
      << host.error;
  EXPECT_NE(host.output.find("\"units\": \"metric\",\n"), std::string::npos) << host.output;
  EXPECT_NE(host.output.find("\"pressure_mb\": 1016,"), std::string::npos) << host.output;
  EXPECT_NE(host.output.find("{\"barometer\": 1016.4, \"trend\": \"steady\", \"temperature\": 7, "
                             "\"wind\": \"NW\", \"sky\": \"overcast\"}"),
            std::string::npos)
      << host.output;

  // 30 inches of mercury in hPa would be refused as inches, and 1200 hPa is off the planet.
  MemoryCommandHost us;
  EXPECT_EQ(RunCommandWith(RunForecast, us,
                           {"--barometer", "1016", "--trend", "s", "--wind", "1", "--sky", "1",
                            "--temp", "20"}),
            2);
  MemoryCommandHost high;
  // 1200 hPa are about 35.4 inches, over the limit of 34, so the range is seen to hold after
  // conversion as well.
  EXPECT_EQ(RunCommandWith(RunForecast, high,
                           {"--barometer", "1200", "--trend", "s", "--wind", "1", "--sky", "1",
                            "--temp", "20", "--units", "metric"}),
            2);
  MemoryCommandHost cold;
  RunCommandWith(RunForecast, cold,
                 {"--barometer", "1016", "--trend", "s", "--wind", "1", "--sky", "1", "--temp",
                  "-40", "--units=metric", "--format=json"});
  EXPECT_NE(cold.output.find("\"temperature\": -40,"), std::string::npos) << cold.output;
}

// The header's town: --city, else the last complete entry of nimb.cfg; the
// file is only read, and nothing is asked.
TEST(ForecastCommand, TheTownFromTheCityFileWhenThereIsOne) {
  const Readings r{30.0f, Trend::kRising, 45, 8, 1};
  const std::vector<std::string> all = Words(r);
  // This cuts off "--city" and "Reno", the last two that Words adds, so that the town has to come
  // from the file.
  const std::vector<std::string> no_city(all.begin(), all.end() - 2);
  struct Case {
    std::string file;  // empty: no city file
    std::vector<std::string> more;
    std::string header;
  };
  const std::string header_end = "24 hour forecast for 12-21-2026 is:";
  // In the first case both entries are complete and the later one, Ely, wins. In the second --city
  // wins over a town in the file. An entry with an empty second field gives no town, even when its
  // first field has a name.
  const Case cases[] = {
      {"\"Reno\",\"1\"\r\n\"Ely\",\"1\"\r\n", {}, "Ely"},
      {"\"Reno\",\"1\"\r\n", {"--city", "Tahoe City"}, "Tahoe City"},
      {"\"\",\"\"\r\n", {}, ""},             // a fresh file: no town yet, and none asked
      {"\"Reno\",\"\"\r\n", {}, ""},         // an entry not completed
      {"", {}, ""},                          // no city file at all
      {"", {"--city", "Zürich"}, "Zürich"},  // UTF-8 in, UTF-8 out
  };
  for (const Case& c : cases) {
    MemoryCommandHost host;
    // An empty text means the file is never put there, which differs from a file that exists and
    // holds nothing.
    if (!c.file.empty()) host.files.Put("nimb.cfg", c.file);
    std::vector<std::string> words = no_city;
    words.insert(words.end(), c.more.begin(), c.more.end());
    ASSERT_EQ(RunCommandWith(RunForecast, host, words), 0) << host.error;
    // Where no town is known, the header has no possessive.
    EXPECT_EQ(LinesOf(host.output).at(8),
              std::string(14, ' ') + (c.header.empty() ? "" : c.header + "'s ") + header_end);
    // A command without a city file must not create one, and below, a file that was there must
    // keep its exact bytes.
    if (c.file.empty()) {
      EXPECT_FALSE(host.files.Has("nimb.cfg"));
    }
    if (!c.file.empty()) {
      EXPECT_EQ(host.files.Get("nimb.cfg"), c.file);
    }
    // No file may still be open when the command returns.
    EXPECT_EQ(host.files.open_count(), 0);
  }
}

// Without --city the town must come from the file, so a file that exists and cannot be read ends
// the command with status 1, where a misuse gives 2. A file that is not there is no error, as the
// test above shows.
TEST(ForecastCommand, ACityFileThatCannotBeReadIsAFileProblem) {
  const Readings r{30.0f, Trend::kRising, 45, 8, 1};
  const std::vector<std::string> all = Words(r);
  const std::vector<std::string> no_city(all.begin(), all.end() - 2);
  MemoryCommandHost denied;
  denied.files.Put("nimb.cfg", "\"Reno\",\"1\"\r\n");
  denied.files.FailOn("nimb.cfg", testing::FileOp::kOpen, EACCES);
  EXPECT_EQ(RunCommandWith(RunForecast, denied, no_city), 1);
  EXPECT_EQ(denied.error, "nimbrel: nimb.cfg: Permission denied\n");
  // The report is not begun before the town is known, so nothing has been written when the file
  // fails.
  EXPECT_EQ(denied.output, "");

  MemoryCommandHost broken;
  broken.files.Put("nimb.cfg", "\"Reno\",\"1\"\r\n");
  broken.files.FailOn("nimb.cfg", testing::FileOp::kRead, EIO);
  EXPECT_EQ(RunCommandWith(RunForecast, broken, no_city), 1);
  EXPECT_EQ(broken.error, "nimbrel: nimb.cfg: Input/output error\n");

  MemoryCommandHost cut;
  // The first entry is complete, yet the cut second one still fails the command: the town is not
  // quietly taken from what was read before the break.
  cut.files.Put("nimb.cfg", "\"Reno\",\"1\"\r\n\"Ely");
  EXPECT_EQ(RunCommandWith(RunForecast, cut, no_city), 1);
  EXPECT_EQ(cut.error, "nimbrel: nimb.cfg: the file ends in the middle of an entry\n");

  MemoryCommandHost too_long;
  // The name of 5000 bytes is well formed apart from its length, so the limit of 4096 is the only
  // thing it breaks.
  too_long.files.Put("nimb.cfg", "\"" + std::string(5000, 'R') + "\",\"1\"\r\n");
  EXPECT_EQ(RunCommandWith(RunForecast, too_long, no_city), 1);
  EXPECT_EQ(too_long.error, "nimbrel: nimb.cfg: a field longer than 4096 bytes\n");
}

// --print hands over what the screen's print choice prints, and the text
// output then shows what that screen shows: the first rule that holds.
TEST(ForecastCommand, PrintGivesTheProgramsPrintedCopy) {
  const Readings cases[] = {
      {30.0f, Trend::kRising, 45, 8, 1},   // rules 2, 5 and 8: only rule 2 on paper
      {29.92f, Trend::kRising, 60, 7, 3},  // rule 10: the paper leaves out the rise
      {29.9f, Trend::kRising, 45, 1, 3},   // the fallback line
  };
  for (const Readings& r : cases) {
    SCOPED_TRACE(Shortest(r.barometer));
    const ProgramForecast program(r, true);
    // Exactly one copy must exist on each side before copies()[0] is read.
    ASSERT_EQ(program.rig.printer.copies().size(), 1u);
    MemoryCommandHost host;
    ASSERT_EQ(RunCommandWith(RunForecast, host, Words(r, {"--print"})), 0) << host.error;
    ASSERT_EQ(host.printer.copies().size(), 1u);
    // The paper is compared as a whole, not line by line, so its margins and any page handling
    // must agree too.
    EXPECT_EQ(host.printer.copies()[0], program.rig.printer.copies()[0]);
    ExpectScreenShows(program.Report(), ForecastPart(LinesOf(host.output)));
  }
}

TEST(ForecastCommand, APrinterThatFailsFailsTheCommandInTheErrorScreensWords) {
  const Readings r{30.0f, Trend::kRising, 45, 8, 1};
  MemoryCommandHost none;
  none.printer.FailBegin(PrinterFailure::kUnavailable);
  EXPECT_EQ(RunCommandWith(RunForecast, none, Words(r, {"--print"})), 1);
  EXPECT_EQ(none.error, "nimbrel: lp: Device unavailable\n");
  // With --print only the first rule that holds is shown. For these readings that is rule 2 with
  // its three lines, where the same readings without --print give eleven.
  EXPECT_EQ(LinesOf(none.output).size(), kTopLines + 3);  // the forecast is written all the same
  EXPECT_TRUE(none.printer.copies().empty());

  // A device fault drops the copy, as on the screen, and the forecast goes on.
  MemoryCommandHost fault;
  // Unlike FailBegin, this lets the copy start and fails it part of the way through, so the lines
  // already sent must not be left as a finished copy.
  fault.printer.FailLine(9, PrinterFailure::kFault);
  EXPECT_EQ(RunCommandWith(RunForecast, fault, Words(r, {"--print"})), 1);
  EXPECT_EQ(fault.error, "nimbrel: lp: Device fault...could be your printer\n");
  EXPECT_TRUE(fault.printer.copies().empty());
  EXPECT_EQ(LinesOf(fault.output).size(), kTopLines + 3);

  MemoryCommandHost stalled;
  stalled.printer.FailLine(12, PrinterFailure::kTimedOut);
  EXPECT_EQ(RunCommandWith(RunForecast, stalled, Words(r, {"--print"})), 1);
  EXPECT_EQ(stalled.error, "nimbrel: lp: Device timeout\n");
  EXPECT_TRUE(stalled.printer.copies().empty());
  // A copy that times out has to be cancelled, and just once, besides being kept out of copies().
  EXPECT_EQ(stalled.printer.cancelled(), 1);
}

TEST(ForecastCommand, HelpShowsTheUsageAndAnExample) {
  for (const std::string help : {"--help", "-h"}) {
    MemoryCommandHost host;
    // Trend, temperature, wind and sky are all missing here, yet the status is 0: help is answered
    // before the required options are checked.
    EXPECT_EQ(RunCommandWith(RunForecast, host, {"--barometer", "30", help}), 0);
    EXPECT_TRUE(host.output.starts_with("Usage: nimbrel forecast --barometer IN")) << host.output;
    EXPECT_NE(host.output.find("Example:\n  nimbrel forecast "), std::string::npos);
    EXPECT_NE(host.output.find("F = C x 9/5 + 32"), std::string::npos);
    EXPECT_EQ(host.error, "");
  }
}

// The words read into the readings the dialogue takes, from words alone;
// the first that does not read, or the dialogue's refusal, is the misuse.
TEST(ForecastParse, WordsBecomeTheDialoguesReadings) {
  // Metric input is kept in two forms. `readings` holds what the rules use, so -2 C becomes 28.4 F
  // and then 28, while the request's own barometer and temperature stay 1026 and -2 for the JSON
  // answer.
  const auto parsed = forecast_command::Parse(std::vector<std::string_view>{
      "--barometer", "1026", "--units", "metric", "--trend", "f", "--wind", "north-east", "--sky",
      "3", "--temp", "-2", "--city", "Reno", "--print", "--format", "json"});
  ASSERT_TRUE(std::holds_alternative<forecast_command::Request>(parsed));
  const auto& request = std::get<forecast_command::Request>(parsed);
  EXPECT_EQ(request.readings.trend, Trend::kFalling);
  EXPECT_EQ(request.readings.wind_direction, 5);
  EXPECT_EQ(request.readings.sky_condition, 3);
  EXPECT_EQ(request.readings.temperature, 28);  // -2 C
  EXPECT_EQ(request.readings.print_choice, PrintChoice::kPrintedCopy);
  EXPECT_EQ(request.barometer, 1026);
  EXPECT_EQ(request.temperature, -2);
  EXPECT_EQ(request.city, "Reno");
  EXPECT_EQ(request.format, forecast_command::AnswerFormat::kJson);

  // The cases fix which problem is named when there are several. A missing --barometer comes
  // before a bad --units, that comes before the missing trend, and a bad trend comes before a bad
  // wind. The range of the barometer is tested with all other readings good, and that refusal
  // carries no usage line.
  const struct {
    std::vector<std::string_view> words;
    std::string_view why;
    bool usage_line;
  } misuses[] = {
      {{"--trend", "r", "--units", "si"}, "missing --barometer", true},
      {{"--barometer", "30", "--units", "si"}, "not a choice of --units: 'si'", true},
      {{"--barometer", "30", "--trend", "up", "--wind", "Q"},
       "not a trend (rising, falling or steady): 'up'",
       true},
      {{"--barometer", "40", "--trend", "r", "--wind", "N", "--sky", "clear", "--temp", "2"},
       "This is planet Earth, remember ? A barometer reads 27 to 34 inches of mercury (914 to "
       "1151 hPa).",
       false},
  };
  for (const auto& c : misuses) {
    const auto misuse = forecast_command::Parse(c.words);
    ASSERT_TRUE(std::holds_alternative<Misuse>(misuse)) << c.why;
    // The message is compared through Trim, so blanks at its ends make no difference, while
    // usage_line is checked exactly.
    EXPECT_EQ(Trim(std::get<Misuse>(misuse).why), c.why);
    EXPECT_EQ(std::get<Misuse>(misuse).usage_line, c.usage_line);
  }
}

}  // namespace
}  // namespace nimbrel
