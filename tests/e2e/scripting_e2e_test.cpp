// The forecast and the calculators from the command line, through the built
// program with no terminal: what a script or a sensor's cron job gets.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "e2e/support/plain_run.h"

namespace nimbrel::e2e {
namespace {

namespace fs = std::filesystem;

// A folder of its own for the run, removed afterwards.
class RunFolder {
 public:
  // The template must sit in a writable string, because mkdtemp replaces the six X's in place; the
  // finished name is then read back from the same string. A failure is recorded with ADD_FAILURE,
  // since a constructor cannot use the ASSERT macros, which return a value.
  RunFolder() {
    std::string pattern = (fs::temp_directory_path() / "nimbrel-scripting-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a folder";
    path_ = pattern;
  }
  // Removes the folder with all it holds, so output that a test's own scripts leave in it, such as
  // bin/lp.out, needs no cleaning up.
  ~RunFolder() { fs::remove_all(path_); }
  // A copy would name the same folder, and whichever object went first would delete it under the
  // other.
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

  // The stream is a temporary, closed at the end of the statement, so the bytes are written out
  // before a program started next reads them. A name such as bin/lp needs its subfolder made
  // first.
  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }
  // Returns the bytes unchanged, CR LF included. A file that cannot be opened reads as an empty
  // string, so a missing file shows up as a failed comparison.
  std::string Get(const std::string& name) const {
    std::ifstream file(path_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  std::string path() const { return path_.string(); }

 private:
  fs::path path_;
};

// The program with no TERM at all, in `folder`.
PlainRun RunIn(const RunFolder& folder, const std::vector<std::string>& arguments) {
  const char* term = getenv("TERM");
  // The text is copied before unsetenv, which may invalidate the pointer from getenv. From there
  // on the pointer only tells whether TERM was set, so an empty TERM is put back as empty and an
  // absent one stays absent.
  const std::string kept = term ? term : "";
  unsetenv("TERM");
  PlainRun run = RunWithoutTerminal(arguments, {}, kPatience, folder.path());
  if (term) setenv("TERM", kept.c_str(), 1);
  return run;
}

// Shared by the text and the JSON tests, whose expected output repeats 30.3 and 28: changing a
// reading here means changing both.
const std::vector<std::string> kReadings = {"forecast",    "--barometer", "30.3", "--trend",
                                            "rising",      "--wind",      "N",    "--sky",
                                            "high-clouds", "--temp",      "28"};

TEST(ScriptingEndToEnd, TheForecastAsTextWithTheTownOfTheCityFile) {
  const RunFolder folder;
  folder.Put("nimb.cfg", "\"Reno\",\"1\"\r\n");
  const PlainRun run = RunIn(folder, kReadings);
  ASSERT_EQ(run.exit_status, 0) << run.standard_error;
  EXPECT_EQ(run.standard_error, "");
  std::smatch header;
  // Only the date varies from run to run, so the header is matched by pattern and everything after
  // it is compared exactly. The pressure is 30.3 inches, about 1026.1 millibars, shown as 1026.
  ASSERT_TRUE(std::regex_search(
      run.standard_output, header,
      std::regex("^\n\n\n\n {29}Nimbrel - version 3\\.50\n\n"
                 "        30\\.3 inches of mercury equals 1026 MB of atmospheric pressure\\.\n\n"
                 " {14}Reno's 24 hour forecast for \\d\\d-\\d\\d-\\d{4} is:\n_{80}\n")))
      << run.standard_output;
  // The match's length serves as an offset into the output, which holds because the match is
  // anchored to the first character.
  EXPECT_EQ(run.standard_output.substr(header.length()),
            "    Clear or scattered clouds\n"
            "    The temperature is 28 degrees F.\n"
            "    Little temperature change\n"
            "    If it's been cold, then \n"
            "    Continued cool or cold\n");
  // The run may read the city file but must leave it byte for byte as it was.
  EXPECT_EQ(folder.Get("nimb.cfg"), "\"Reno\",\"1\"\r\n");
}

TEST(ScriptingEndToEnd, AFreshCityFileIsNeitherAskedAboutNorWritten) {
  const RunFolder folder;
  folder.Put("nimb.cfg", "\"\",\"\"\r\n");
  // A copy, because the shared readings are const and the other runs need them without the format
  // option.
  std::vector<std::string> words = kReadings;
  words.insert(words.end(), {"--format", "json"});
  const PlainRun run = RunIn(folder, words);
  ASSERT_EQ(run.exit_status, 0) << run.standard_error;
  // No town: null, and today's date in ISO form.
  EXPECT_EQ(std::regex_replace(run.standard_output,
                               std::regex("\"date\": \"\\d{4}-\\d\\d-\\d\\d\""), "\"date\": DATE"),
            "{\n"
            "  \"units\": \"us\",\n"
            "  \"town\": null,\n"
            "  \"date\": DATE,\n"
            "  \"pressure_mb\": 1026,\n"
            "  \"readings\": {\"barometer\": 30.3, \"trend\": \"rising\", \"temperature\": 28, "
            "\"wind\": \"N\", \"sky\": \"high-clouds\"},\n"
            "  \"rules\": [1],\n"
            "  \"lines\": [\n"
            "    \"    Clear or scattered clouds\",\n"
            "    \"    The temperature is 28 degrees F.\",\n"
            "    \"    Little temperature change\",\n"
            "    \"    If it's been cold, then \",\n"
            "    \"    Continued cool or cold\"\n"
            "  ]\n"
            "}\n");
  EXPECT_EQ(folder.Get("nimb.cfg"), "\"\",\"\"\r\n");
  // The text's header, with no town to name, has no possessive.
  const PlainRun text = RunIn(folder, kReadings);
  // The fourteen spaces must run straight into the 24, so a leftover 's from an empty town would
  // fail the match.
  EXPECT_TRUE(std::regex_search(
      text.standard_output, std::regex("\n {14}24 hour forecast for \\d\\d-\\d\\d-\\d{4} is:\n")))
      << text.standard_output;
}

// --print hands the printed copy to the lp found on PATH, in UTF-8 with
// CR LF line ends, footer and all.
TEST(ScriptingEndToEnd, PrintHandsTheCopyToTheSpooler) {
  const RunFolder folder;
  fs::create_directories(folder.path() + "/bin");
  // Within the script, $0 is the path it was started by, so the copy lands beside it as
  // bin/lp.out. cat needs its full path because PATH holds only the bin folder during the run.
  folder.Put("bin/lp", "#!/bin/sh\n/bin/cat > \"$0.out\"\n");
  // A file written through a stream is not executable, and lp has to be for the program to start
  // it.
  fs::permissions(folder.path() + "/bin/lp", fs::perms::owner_all);
  // Here "$0" is the program itself. The town comes from --city, as this folder has no city file,
  // and its ü shows whether the copy is UTF-8.
  const PlainRun run = RunInShell(
      "PATH=\"$PWD/bin\" \"$0\" forecast --barometer 30 --trend s --wind 8 --sky 1 --temp 45 "
      "--city Zürich --print",
      folder.path());
  ASSERT_EQ(run.exit_status, 0) << run.standard_error;
  const std::string copy = folder.Get("bin/lp.out");
  EXPECT_TRUE(
      copy.starts_with("\r\n\r\n\r\n\r\n                             Nimbrel - version 3.50"
                       "\r\n\r\n        30 inches of mercury"))
      << copy;
  EXPECT_NE(copy.find("\r\n              Zürich's 24 hour forecast for "), std::string::npos);
  EXPECT_NE(copy.find("\r\n    Little temperature change\r\n\r\n"), std::string::npos) << copy;
  EXPECT_NE(copy.find("\r\n  ~~~~~~~~~~~~~~~~~\r\n"), std::string::npos);
  // What the screen shows when printing, the first rule only.
  EXPECT_TRUE(run.standard_output.ends_with("    Little temperature change\n"))
      << run.standard_output;

  // With no lp to be found on PATH, the run must end with status 1 and name the device on standard
  // error.
  const PlainRun no_spooler = RunInShell(
      "PATH=/nonexistent \"$0\" forecast --barometer 30 --trend s --wind 8 --sky 1 --temp 45 "
      "--print",
      folder.path());
  EXPECT_EQ(no_spooler.exit_status, 1);
  EXPECT_EQ(no_spooler.standard_error, "nimbrel: lp: Device unavailable\n");
}

TEST(ScriptingEndToEnd, EachCalculator) {
  const RunFolder folder;
  struct Case {
    std::vector<std::string> words;
    int status;
    std::string output, error;
  };
  // Texts are compared whole. A minus sign takes the place of the space before a number: "is-11"
  // beside "is 100". Status 2 goes with readings that cannot be, such as a wet bulb above the dry
  // one or 101 percent humidity; status 1 with a result out of range: 18187 °C is 32768.6 °F, just
  // past 32767, while 18186 °C gives 32766.8. The cloud base rises 1000 feet per 4.4 degrees of
  // spread: 10 degrees give 2273 and 14 give 3182.
  const Case cases[] = {
      {{"calc", "wind-chill", "--temp", "20", "--wind", "20"},
       0,
       "The wind chill factor is-11 °F\n",
       ""},
      {{"calc", "c-to-f", "-40"}, 0, "-40 °C equals-40 °F\n", ""},
      {{"calc", "f-to-c", "68", "--format", "json"},
       0,
       "{\"fahrenheit\": 68, \"celsius\": 20}\n",
       ""},
      {{"calc", "humidity", "--dry", "70", "--wet", "60"},
       0,
       "Relative humidity = 55 percent\n",
       ""},
      {{"calc", "cloud-base", "--dry", "70", "--wet", "60"},
       0,
       "The cloud base is 2273 feet above the ground.\n",
       ""},
      {{"calc", "snow-level", "--average", "50", "--elevation", "1500"},
       0,
       "The snow level above sea-level is 4780 feet.\n"
       "The snow level above your elevation is 3280 feet.\n",
       ""},
      {{"calc", "humidity", "--dry", "70", "--wet", "75"},
       2,
       "",
       "nimbrel: Hey that's impossible, read them again.\n"},
      {{"calc", "c-to-f", "18187"}, 1, "", "nimbrel: the result is too large\n"},
      // Today's formulas beside the screens', in the units asked for.
      {{"calc", "wind-chill", "--temp", "0", "--wind", "15", "--formula", "nws"},
       0,
       "The wind chill factor is-19 °F\n",
       ""},
      {{"calc", "wind-chill", "--temp", "-4", "--wind", "30", "--units", "metric", "--format",
        "json"},
       0,
       "{\"units\": \"metric\", \"temp\": -4, \"wind\": 30, \"wind_chill\": -19}\n",
       ""},
      {{"calc", "wind-chill", "--temp", "55", "--wind", "15", "--formula", "nws"},
       0,
       "The wind chill factor is 55 °F\n"
       "The index does not apply above 50 °F or below 3 mph: this is the air temperature.\n",
       ""},
      // In metric, Environment Canada's chart: -20 (the Fahrenheit form gives -19).
      {{"calc", "wind-chill", "--temp", "-10", "--wind", "30", "--units", "metric", "--formula",
        "nws", "--format", "json"},
       0,
       "{\"units\": \"metric\", \"temp\": -10, \"wind\": 30, \"formula\": \"nws\", "
       "\"wind_chill\": -20, \"applies\": true}\n",
       ""},
      {{"calc", "heat-index", "--temp", "90", "--humidity", "60"},
       0,
       "The heat index is 100 °F\n",
       ""},
      {{"calc", "dew-point", "--dry", "70", "--wet", "60", "--format", "json"},
       0,
       "{\"units\": \"us\", \"dry\": 70, \"wet\": 60, \"humidity\": 55, \"dew_point\": 53.1}\n",
       ""},
      {{"calc", "dew-point", "--temp", "20", "--humidity", "50", "--units", "metric"},
       0,
       "The dew point is 9.3 °C\n",
       ""},
      {{"calc", "cloud-base", "--temp", "70", "--dew-point", "56", "--format", "json"},
       0,
       "{\"units\": \"us\", \"temp\": 70, \"dew_point\": 56, \"cloud_base\": 3182}\n",
       ""},
      {{"calc", "heat-index", "--temp", "90", "--humidity", "101"},
       2,
       "",
       "nimbrel: The relative humidity must be 0 or more and at most 100 percent.\n"},
  };
  for (const Case& c : cases) {
    // Names the calculator in a failure, so each case needs at least two words. Cases of one
    // calculator share this label.
    SCOPED_TRACE(c.words[1]);
    const PlainRun run = RunIn(folder, c.words);
    EXPECT_EQ(run.exit_status, c.status);
    EXPECT_EQ(run.standard_output, c.output);
    EXPECT_EQ(run.standard_error, c.error);
  }
}

TEST(ScriptingEndToEnd, HelpWithAnExampleForEach) {
  const RunFolder folder;
  // Each list ends with the help flag and has two or three words; the checks below count on both.
  const std::vector<std::string> commands[] = {
      {"forecast", "--help"},       {"calc", "--help"},          {"calc", "wind-chill", "--help"},
      {"calc", "c-to-f", "-h"},     {"calc", "f-to-c", "-h"},    {"calc", "humidity", "--help"},
      {"calc", "cloud-base", "-h"}, {"summary", "-h"},           {"calc", "snow-level", "--help"},
      {"calc", "heat-index", "-h"}, {"calc", "dew-point", "-h"}, {"export", "--help"},
  };
  for (const auto& words : commands) {
    // The word before the flag: "wind-chill" for a calculator, "calc" or "forecast" for a command.
    SCOPED_TRACE(words[words.size() - 2]);
    const PlainRun run = RunIn(folder, words);
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_TRUE(run.standard_output.starts_with("Usage: nimbrel ")) << run.standard_output;
    EXPECT_EQ(run.standard_error, "");
    // Measures each line without its newline; end is assigned in the condition before its first
    // use. Lengths are in bytes, so a character such as ° counts as two towards the 79.
    for (std::size_t start = 0, end;
         (end = run.standard_output.find('\n', start)) != std::string::npos; start = end + 1) {
      EXPECT_LE(end - start, 79u) << run.standard_output.substr(start, end - start);
    }
    if (words.size() == 3) {  // a calculator's own help ends with its example
      // The example must start a line and name the calculator asked about, so help printed for the
      // wrong one fails.
      EXPECT_NE(run.standard_output.find("\nExample: nimbrel calc " + words[1] + " "),
                std::string::npos)
          << run.standard_output;
    }
  }
  // Two-word commands skip the example check in the loop, so forecast and calc are checked here,
  // where the example stands on the line below its heading.
  const PlainRun forecast = RunIn(folder, {"forecast", "--help"});
  EXPECT_NE(forecast.standard_output.find("Example:\n  nimbrel forecast --barometer"),
            std::string::npos);
  const PlainRun calc = RunIn(folder, {"calc", "--help"});
  EXPECT_NE(calc.standard_output.find("Examples:\n  nimbrel calc wind-chill"), std::string::npos);
}

}  // namespace
}  // namespace nimbrel::e2e
