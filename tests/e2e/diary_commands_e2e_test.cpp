// `nimbrel add` and `nimbrel import` through the built program, with no
// terminal: the exit status, standard error and the diary's bytes after.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "e2e/support/plain_run.h"
#include "e2e/support/pty_session.h"

namespace nimbrel::e2e {
namespace {

namespace fs = std::filesystem;

// The build supplies this path through a macro. Tests pass it to a program that runs with a
// temporary folder as its working directory, so the path has to be absolute: a relative one would
// be looked up inside that folder.
const std::string kFixtures = NIMBREL_STATION_FIXTURES;

// A folder of its own, removed afterwards.
class Folder {
 public:
  // mkdtemp writes the unique name over the six X's in place, so it gets the string's own writable
  // buffer, and path_ is taken from the buffer afterwards. The failure is recorded with
  // ADD_FAILURE because a fatal assertion returns from its function, which a constructor does not
  // allow.
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "nimbrel-import-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a folder";
    path_ = pattern;
  }
  ~Folder() { fs::remove_all(path_); }
  // The destructor removes the whole tree, so a copy would delete the folder while the other
  // object was still using it.
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  std::string path() const { return path_.string(); }
  // Binary mode keeps "\r\n" and a trailing 0x1A byte as given. An existing file is truncated,
  // which lets a test put the diary back to a known state, and the temporary stream closes at the
  // end of the statement, so the bytes are on disk before the next run starts.
  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }
  // A file that is absent reads as an empty string, the same as an empty file. Where that
  // difference matters the tests ask Has instead.
  std::string Read(const std::string& name) const {
    std::ifstream file(path_ / name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  bool Has(const std::string& name) const { return fs::exists(path_ / name); }

 private:
  fs::path path_;
};

// Runs the program with the folder as its working directory, so the default weather.dat and plain
// file names in the arguments land there. The empty argument leaves standard output captured; a
// path in its place, such as "/dev/full" further down, sends the output there.
PlainRun RunIn(const Folder& folder, const std::vector<std::string>& arguments) {
  return RunWithoutTerminal(arguments, {}, kPatience, folder.path());
}

// Builds the exact bytes of stored diary lines: each ends in CR LF, the last one too, so two
// results can be joined with + and still be a valid diary. The views may point at temporary
// strings built inside the braces, since those live until the whole expression ends.
std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) text += std::string(line) + "\r\n";
  return text;
}

// The fields are month, day, year, barometer, dry bulb, wet bulb, high, low, precipitation and
// snow. A reading that was not given is "-----" for the barometer, "moot" for the bulbs and "--"
// for the high or precipitation; a missing low beside a known high is an empty field. Snow is
// "---" on a dry day or one with no amount, and " N" or " Y" when something fell.
const std::string kFirstStation =
    Lines({R"("1","1","12","-----","moot","moot","55","29","0.0","---")",
           R"("1","2","12","-----","moot","moot","56","36","0.43"," N")",
           R"("1","3","12","-----","moot","moot","-40","-49"," T"," N")",
           R"("1","4","12","-----","moot","moot","32","31","4"," Y")",
           R"("2","28","12","-----","moot","moot","41","","--","---")",
           R"("2","29","12","-----","moot","moot","43","","0.0","---")"});

// Four runs share one folder, and each depends on what the one before left: a refusal that creates
// nothing, a first import, the same import again, and then another station on top of the first.
TEST(DiaryCommandsEndToEnd, ImportOfAStationsDlyFileAndAgain) {
  const Folder folder;
  const std::string dly = kFixtures + "/two_stations.dly";
  const PlainRun unchosen = RunIn(folder, {"import", dly});
  EXPECT_EQ(unchosen.exit_status, 2);
  EXPECT_EQ(unchosen.standard_error,
            "nimbrel: " + dly +
                ": it holds several stations (USC00000001, USW00000002); choose one with "
                "--station\n");
  EXPECT_FALSE(folder.Has("weather.dat"));

  // The counts cover what did not become a line as well: two values dropped for their quality flag
  // and one on a date that does not exist. A successful import is silent on standard output and
  // reports on standard error, where it also says that the station's id was noted in weather.stn.
  const PlainRun first = RunIn(folder, {"import", dly, "--station", "USC00000001"});
  EXPECT_EQ(first.exit_status, 0);
  EXPECT_EQ(first.standard_output, "");
  EXPECT_EQ(first.standard_error,
            "nimbrel: imported 6 days (0 already in the diary, 2 dropped by quality flag, 0 rows "
            "unread, 0 given twice, 1 on days that do not exist) into weather.dat\nnimbrel: "
            "weather.stn: the station's id noted from " +
                dly + "\n");
  EXPECT_EQ(folder.Read("weather.dat"), kFirstStation);

  // The same request in its other spelling, with `=` and the option before the file. All six dates
  // are found in the diary, so the bytes stay as they were and the status is still 0. The
  // station's id is not announced a second time.
  const PlainRun again = RunIn(folder, {"import", "--station=USC00000001", dly});
  EXPECT_EQ(again.exit_status, 0);
  EXPECT_EQ(again.standard_error,
            "nimbrel: imported 0 days (6 already in the diary, 2 dropped by quality flag, 0 rows "
            "unread, 0 given twice, 1 on days that do not exist) into weather.dat\n");
  EXPECT_EQ(folder.Read("weather.dat"), kFirstStation);

  // The other station also has 1 January 2012, which the diary holds as "1","1","12" with a high
  // of 55. With --replace the new reading, 68, is appended as a later line and the old line keeps
  // its bytes. --year-digits 4 shapes the new lines alone, so "12" and "2012" stand in one file.
  const PlainRun replaced =
      RunIn(folder, {"import", dly, "--station", "USW00000002", "--replace", "--year-digits", "4"});
  EXPECT_EQ(replaced.exit_status, 0);
  EXPECT_EQ(
      folder.Read("weather.dat"),
      kFirstStation + Lines({R"("1","1","2012","-----","moot","moot","68","","--","---")",
                             R"("2","1","2012","-----","moot","moot","--","14","--","---")"}));
}

// The bytes of a fixture.
std::string Fixture(const std::string& name) {
  // Binary mode matters here because some fixtures carry a byte-order mark or UTF-16 text, which
  // must reach the test folder unaltered. A fixture that cannot be opened comes back empty.
  std::ifstream file(kFixtures + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// A day already in the diary before an import, dated 30 September 2015. Tests place it in front of
// the expected lines to show that an import appends and does not rewrite what is there.
const std::string kOneDay = Lines({R"("9","30","15","30.12","45","40","52","38","0.0","---")"});

// Follows missing values and unit conversion from a .dly file to the stored line, and on into the
// summary. Imported lines follow the existing one even when their date is earlier: 28 February is
// stored after 30 September.
TEST(DiaryCommandsEndToEnd, AMissingReadingStaysMissingAndAUsStationKeepsItsWholeDegrees) {
  const Folder folder;
  folder.Put("weather.dat", kOneDay);
  folder.Put("stations.dly", Fixture("us_and_canada.dly"));
  const PlainRun us = RunIn(folder, {"import", "stations.dly", "--station", "USW00024233"});
  EXPECT_EQ(us.exit_status, 0);
  EXPECT_EQ(us.standard_error,
            "nimbrel: imported 6 days (0 already in the diary, 1 dropped by quality flag, 0 rows "
            "unread, 5 given twice, 2 on days that do not exist) into weather.dat\n"
            "nimbrel: weather.stn: the station's id noted from stations.dly\n");
  const std::string after = folder.Read("weather.dat");
  EXPECT_EQ(after, kOneDay + Lines({
                                 // 2015 has no 29 or 30 February: their values are counted
                                 R"("2","28","15","-----","moot","moot","50","","--","---")",
                                 // 94 and 26 F, kept as 34.4 and -3.3 C: read back whole
                                 R"("10","1","15","-----","moot","moot","94","26","0.0","---")",
                                 R"("10","2","15","-----","moot","moot","68","50","1.3"," N")",
                                 // a missing precipitation, then one that failed its check
                                 R"("10","3","15","-----","moot","moot","59","48","--","---")",
                                 R"("10","4","15","-----","moot","moot","61","46","--","---")",
                                 R"("10","5","15","-----","moot","moot","63","45"," T"," N")",
                             }));
  // A station elsewhere keeps its tenths; a negative amount is no reading.
  EXPECT_EQ(
      RunIn(folder, {"import", "stations.dly", "--station", "CA001108395", "--file", "canada.dat"})
          .exit_status,
      0);
  // At one decimal 34.4 C gives 93.9 F and -3.3 C gives 26.1 F, so this station shows the tenths
  // that the US station's lines round away. Its own --file keeps these days out of weather.dat,
  // which is compared again below.
  EXPECT_EQ(folder.Read("canada.dat"),
            Lines({R"("10","1","15","-----","moot","moot","93.9","26.1","--","---")"}));
  // February's day has no precipitation: the summary gives no total, not 0.
  const PlainRun summary = RunIn(folder, {"summary", "--year", "2015", "--format", "json"});
  EXPECT_EQ(summary.exit_status, 0);
  const std::string& json = summary.standard_output;
  const std::size_t february = json.find("\"month\": 2,");
  // This has to stop the test: with npos as its start, the substr below would throw.
  ASSERT_NE(february, std::string::npos) << json;
  // Cuts out February's object, up to its closing brace, so that a null total in some other month
  // cannot satisfy the check.
  const std::string month = json.substr(february, json.find('}', february) - february);
  EXPECT_NE(month.find("\"precip_total\": null"), std::string::npos) << month;

  // The same month's high given again, other than the first time: nothing
  // goes in, and both lines are named.
  std::string other_high = "USW00024233201510TMAX  355  7";
  // A .dly row is a 21-character head followed by 31 slots of 8 characters, a value of five and
  // three flags. The first slot holds 355 tenths, 35.5 C or 95.9 F, against the 94 given before.
  // -9999 marks the other thirty days as missing, so 1 October is the one date that clashes.
  for (int day = 2; day <= 31; ++day) other_high += "-9999   ";
  folder.Put("twice.dly", Fixture("us_and_canada.dly") + other_high + "\n");
  // --replace settles a date between the file and the diary. It does not choose between two
  // readings inside one file, so the import is still refused.
  const PlainRun twice =
      RunIn(folder, {"import", "twice.dly", "--station", "USW00024233", "--replace"});
  EXPECT_EQ(twice.exit_status, 1);
  EXPECT_EQ(twice.standard_error,
            "nimbrel: twice.dly: rows 2 and 9 give 2015-10-01 twice, with other readings\n");
  EXPECT_EQ(folder.Read("weather.dat"), after);
}

// Covers a CSV with several places in it, and the two kinds of repeated date: the same readings
// again are counted as "given twice" and accepted, while other readings refuse the whole file.
TEST(DiaryCommandsEndToEnd, PlacesInOneCsvAreToldApartAndADateGivenTwiceIsNamed) {
  const Folder folder;
  folder.Put("weather.dat", kOneDay);
  folder.Put("places.csv", Fixture("two_places.csv"));
  const PlainRun unchosen = RunIn(folder, {"import", "places.csv", "--units", "metric"});
  EXPECT_EQ(unchosen.exit_status, 2);
  EXPECT_EQ(unchosen.standard_error,
            "nimbrel: places.csv: it holds several stations (Seattle, New York); choose one with "
            "--station\n");
  EXPECT_EQ(folder.Read("weather.dat"), kOneDay);

  // The station is chosen by the name in the file, and the one repeated date goes in once. No
  // station note is expected in the message here, unlike the .dly imports, whose rows carry an id.
  const PlainRun seattle =
      RunIn(folder, {"import", "places.csv", "--units", "metric", "--station", "Seattle"});
  EXPECT_EQ(seattle.exit_status, 0);
  EXPECT_EQ(seattle.standard_error,
            "nimbrel: imported 3 days (0 already in the diary, 0 dropped by quality flag, 0 rows "
            "unread, 1 given twice, 0 on days that do not exist) into weather.dat\n");
  EXPECT_EQ(folder.Read("weather.dat"),
            kOneDay + Lines({R"("10","1","15","-----","moot","moot","68","50","0.0","---")",
                             R"("10","2","15","-----","moot","moot","64.9","48.9","1.3"," N")",
                             R"("10","3","15","-----","moot","moot","63","48","--","---")"}));

  // NOAA's files name a station by its identifier and by its name.
  folder.Put("noaa.csv", Fixture("noaa_daily.csv"));
  // The station is chosen by its name, which holds a comma, so the name has to be matched as one
  // whole value and not as a list. The four line ends counted below are the four days stored for
  // it.
  EXPECT_EQ(RunIn(folder,
                  {"import", "noaa.csv", "--station", "SPRINGFIELD 2 NW, US", "--file", "noaa.dat"})
                .exit_status,
            0);
  const std::string noaa = folder.Read("noaa.dat");
  EXPECT_EQ(std::count(noaa.begin(), noaa.end(), '\n'), 4);

  // Three hundred stations share one date and one reading. The choice of station comes first, so
  // this is not reported as a date given twice. The message names three stations and counts the
  // rest, 300 - 3 = 297.
  std::string many = "station,date,high\n";
  for (int station = 1; station <= 300; ++station) {
    many += "S" + std::to_string(station) + ",2015-10-01,50\n";
  }
  folder.Put("many.csv", many);
  // Row numbers count the header as row 1, so the two entries for 1 October are rows 2 and 4.
  // Their highs agree and their lows, 40 and 39, do not, which is enough to refuse the file.
  folder.Put("other.csv", "date,high,low\n2015-10-01,50,40\n2015-10-02,51,41\n2015-10-01,50,39\n");
  const struct {
    std::string file;
    int status;
    std::string error;
  } refused[] = {
      {"many.csv", 2,
       "nimbrel: many.csv: it holds several stations (S1, S2, S3 and 297 more); choose one with "
       "--station\n"},
      {"other.csv", 1,
       "nimbrel: other.csv: rows 2 and 4 give 2015-10-01 twice, with other readings\n"},
  };
  // By now weather.dat holds the Seattle days too, so the snapshot is taken here and compared
  // after each refusal.
  const std::string before = folder.Read("weather.dat");
  for (const auto& c : refused) {
    const PlainRun run = RunIn(folder, {"import", c.file});
    EXPECT_EQ(run.exit_status, c.status);
    EXPECT_EQ(run.standard_error, c.error);
    EXPECT_EQ(folder.Read("weather.dat"), before);
  }
}

// Both files need no option to say how they are written: the separator, the decimal sign and the
// encoding have to be found from the bytes. Each import writes to a diary named after its file, so
// the second is not compared with dates from the first.
TEST(DiaryCommandsEndToEnd, SpreadsheetFilesReadAsTheyAreSaved) {
  const Folder folder;
  // A byte-order mark, semicolons and decimal commas; UTF-16 and tabs.
  for (const std::string name : {"spreadsheet.csv", "spreadsheet_unicode.txt"}) {
    SCOPED_TRACE(name);
    folder.Put(name, Fixture(name));
    const PlainRun run = RunIn(folder, {"import", name, "--file", name + ".dat"});
    EXPECT_EQ(run.exit_status, 0) << run.standard_error;
    // The two fixtures lead to the same first day but differ on 2 October: the UTF-16 one is
    // expected to give no precipitation, so "--" with "---", and the other gives 1.3 with " N".
    const bool unicode = name == "spreadsheet_unicode.txt";
    EXPECT_EQ(folder.Read(name + ".dat"),
              Lines({R"("10","1","15","-----","moot","moot","68","50.5","0.0","---")",
                     unicode ? R"("10","2","15","-----","moot","moot","67","49","--","---")"
                             : R"("10","2","15","-----","moot","moot","67","49","1.3"," N")"}));
  }
}

TEST(DiaryCommandsEndToEnd, ALockHeldTooLongIsAnotherProgramsDoing) {
  const Folder folder;
  folder.Put("weather.dat", kOneDay);
  const int holder = ::open((folder.path() + "/weather.dat").c_str(), O_RDONLY);
  // flock belongs to the open file and not to the process or the path, so the program's own open
  // of weather.dat meets this lock, and a read-only descriptor is enough to hold it. If the lock
  // were not taken the add would simply succeed, so the test stops here on failure.
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  // The run gets thirty seconds of its own in place of kPatience, since the program may wait for
  // the lock before it gives up. The descriptor stays open until the run has ended, or the add
  // would get the lock.
  const PlainRun run =
      RunWithoutTerminal({"add", "--date", "2015-10-01"}, {}, Milliseconds{30'000}, folder.path());
  ::close(holder);
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.standard_error, "nimbrel: weather.dat: another program holds the diary's lock\n");
  EXPECT_EQ(folder.Read("weather.dat"), kOneDay);
}

TEST(DiaryCommandsEndToEnd, ImportFromStandardInputOverAnEndMark) {
  const Folder folder;
  // The diary ends in a 0x1A byte, the old DOS end-of-file mark. The expected result has the new
  // lines where the mark was: left in place, it would stand between the old day and the imported
  // ones.
  folder.Put("weather.dat",
             Lines({R"("12","25","93","30.12","45","40","52","38","0.0","---")"}) + "\x1a");
  // In the shell script "$0" is the program. The fixture is redirected twice because the first run
  // reads its standard input to the end. The second run starts only if the dry run succeeded, so
  // the single status of 0 covers both.
  const PlainRun run = RunInShell(
      "\"$0\" import - --units metric --dry-run < " + kFixtures + "/daily_weather.csv && " +
          "\"$0\" import - --units metric < " + kFixtures + "/daily_weather.csv",
      folder.path());
  EXPECT_EQ(run.exit_status, 0);
  const std::string added = Lines({R"("1","1","12","-----","moot","moot","55","41","0.0","---")",
                                   R"("1","2","12","-----","moot","moot","55.6","45","0.43"," N")",
                                   R"("1","3","12","-----","moot","moot","53.1","45","0.03"," N")",
                                   R"("1","4","12","-----","moot","moot","32","0","0.8"," Y")",
                                   R"("1","5","12","-----","moot","moot","48","37","0.05"," N")"});
  // The lines appear once: the dry run prints what it would add, and the real import prints
  // nothing. That the second run then reports 5 imported and 0 already in the diary shows that the
  // dry run wrote nothing.
  EXPECT_EQ(run.standard_output, added);
  EXPECT_EQ(run.standard_error,
            "nimbrel: would import 5 days (0 already in the diary, 0 dropped by quality flag, 0 "
            "rows unread, 0 given twice, 0 on days that do not exist) into weather.dat\n"
            "nimbrel: imported 5 days (0 already in the diary, 0 dropped by quality flag, 0 rows "
            "unread, 0 given twice, 0 on days that do not exist) into weather.dat\n");
  EXPECT_EQ(folder.Read("weather.dat"),
            Lines({R"("12","25","93","30.12","45","40","52","38","0.0","---")"}) + added);
}

TEST(DiaryCommandsEndToEnd, ImportOfNoaaDailySummariesNamesItsUnreadRows) {
  const Folder folder;
  std::ifstream noaa(kFixtures + "/noaa_daily.csv", std::ios::binary);
  std::ostringstream text;
  text << noaa.rdbuf();
  // The added row has a good date but the word "wet" where a number belongs. It lands on row 7 of
  // the file, the number the message gives, so adding rows to the fixture changes the expected
  // text.
  folder.Put("noaa.csv", text.str() +
                             "\"USC00000001\",\"X\",\"2012-01-09\",\"wet\",\"\",\"\",\"\","
                             "\"50\",\"\",\"40\",\"\"\n");
  // One unread row among good ones is a note and not a failure: the status stays 0 and the other
  // days go in. The station note is named after the diary, so other.dat gets other.stn.
  const PlainRun run = RunIn(folder, {"import", "noaa.csv", "--file", "other.dat"});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.standard_error,
            "nimbrel: noaa.csv:7: a row that does not read\n"
            "nimbrel: imported 4 days (0 already in the diary, 2 dropped by quality flag, 1 row "
            "unread, 0 given twice, 0 on days that do not exist) into other.dat\n"
            "nimbrel: other.stn: the station's name, id noted from noaa.csv\n");
  EXPECT_EQ(folder.Read("other.dat"),
            Lines({R"("1","1","12","-----","moot","moot","55","29","0.0","---")",
                   R"("1","2","12","-----","moot","moot","56","36","0.43"," N")",
                   R"("1","3","12","-----","moot","moot","-40","-49"," T"," N")",
                   R"("1","4","12","-----","moot","moot","32","31","0.40"," Y")"}));
}

// The cases share one folder and none may create weather.dat, so a case that wrote anything would
// fail its own check and those after it.
TEST(DiaryCommandsEndToEnd, RefusedFilesWriteNothing) {
  const Folder folder;
  folder.Put("nothing.csv", "when,what\n2012-01-01,rain\n");
  // Both rows fail, one on its reading and one on its date. With no row left the import fails with
  // status 1, while a file with some good rows is imported and its bad rows are named.
  folder.Put("bad.csv", "date,high\n2012-01-01,warm\nsoon,50\n");
  // No part of these dates is above 12, so 1/2/2012 can be 2 January or 1 February and no other
  // row settles it. The import refuses to choose.
  folder.Put("ambiguous.csv", "date,high\n1/2/2012,50\n3/4/2012,51\n");
  folder.Put("bulbs.csv", "date,dry_bulb,wet_bulb\n2012-01-05,45,50\n");
  // The quote opened in row 2 is followed by 70,000 line ends and no closing quote. A quoted field
  // may span lines, so the error has to name the row where the quote began and not the place where
  // reading stopped.
  folder.Put("open.csv", "date,high\n2012-01-01,\"50\n" + std::string(70000, '\n'));
  folder.Put("twice.csv", "DATE,TMAX,TMAX\n2012-01-01,50,51\n");
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string error;
  } cases[] = {
      {{"import", "nothing.csv"},
       2,
       "nimbrel: nothing.csv: it has no column of a date and a reading\n"},
      {{"import", "bad.csv"}, 1, "nimbrel: bad.csv: no row of it reads\n"},
      {{"import", "ambiguous.csv"},
       2,
       "nimbrel: ambiguous.csv: its dates read both month first and day first; write them as "
       "2012-01-31\n"},
      {{"import", "bulbs.csv"},
       2,
       "nimbrel: bulbs.csv: 2012-01-05: the wet bulb 50 is above the dry bulb 45\n"},
      {{"import", "missing.csv"}, 1, "nimbrel: missing.csv: No such file or directory\n"},
      {{"import", "open.csv"}, 1, "nimbrel: open.csv: row 2 opens a quote that no line closes\n"},
      {{"import", "twice.csv"}, 2, "nimbrel: twice.csv: it has two columns named 'TMAX'\n"},
      {{"import", "bulbs.csv", "--map", "high=nonexist"},
       2,
       "nimbrel: bulbs.csv: it has no column named 'nonexist'\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments[1]);
    const PlainRun run = RunIn(folder, c.arguments);
    EXPECT_EQ(run.exit_status, c.status);
    EXPECT_EQ(run.standard_error, c.error);
    EXPECT_FALSE(folder.Has("weather.dat"));
  }
}

// None of the named CSV files is created, and the messages do not mention that, so the arguments
// have to be checked before a file is opened. Each refusal has status 2 and leaves no diary.
TEST(DiaryCommandsEndToEnd, UsageErrorsNameTheWord) {
  const Folder folder;
  const struct {
    std::vector<std::string> arguments;
    std::string first_line;
  } cases[] = {
      {{"import"}, "nimbrel: import needs a FILE"},
      {{"import", "a.csv", "b.csv"}, "nimbrel: unexpected argument 'b.csv'"},
      {{"import", "a.csv", "--map", "heat=Tx"}, "nimbrel: not a FIELD=COLUMN of --map: 'heat=Tx'"},
      {{"import", "a.csv", "--units", "si"}, "nimbrel: not a choice of --units: 'si'"},
      {{"import", "a.csv", "--replace=yes"}, "nimbrel: option '--replace' takes no value"},
      {{"add"}, "nimbrel: missing --date"},
      {{"add", "--date", "2012-02-30"}, "nimbrel: not a date (YYYY-MM-DD) of --date: '2012-02-30'"},
      {{"add", "--date", "2012-02-03", "--high", "warm"},
       "nimbrel: not a number of --high: 'warm'"},
      {{"add", "--date", "2012-02-03", "--snow", "yes"}, "nimbrel: not a choice of --snow: 'yes'"},
      {{"add", "--date", "2012-02-03", "--file", "-"},
       "nimbrel: the diary to add to cannot be standard input"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first_line);
    const PlainRun run = RunIn(folder, c.arguments);
    EXPECT_EQ(run.exit_status, 2);
    // The first line is compared exactly, and the usage text after it is checked just for the
    // right command, so rewording the help does not disturb these cases.
    EXPECT_EQ(run.standard_error.substr(0, run.standard_error.find('\n')), c.first_line);
    EXPECT_NE(run.standard_error.find("\nUsage: nimbrel " + c.arguments[0]), std::string::npos);
    EXPECT_FALSE(folder.Has("weather.dat"));
  }
  for (const std::string command : {"add", "import"}) {
    const PlainRun help = RunIn(folder, {command, "--help"});
    EXPECT_EQ(help.exit_status, 0);
    EXPECT_TRUE(help.standard_output.starts_with("Usage: nimbrel " + command));
    EXPECT_NE(help.standard_output.find("\nExample: nimbrel " + command), std::string::npos);
    // Walks the help text line by line: `end` is the next line end, and `end - start` is the
    // length without it. At most 79 characters keeps each line inside an 80-column terminal.
    for (std::size_t start = 0, end;
         (end = help.standard_output.find('\n', start)) != std::string::npos; start = end + 1) {
      EXPECT_LE(end - start, 79u) << help.standard_output.substr(start, end - start);
    }
  }
}

// Builds one diary through a series of adds and compares the whole of it at the end, where the
// refused dates, 8 and 11 January, must be absent.
TEST(DiaryCommandsEndToEnd, AddStoresTheAddScreensLine) {
  const Folder folder;
  const PlainRun first =
      RunIn(folder, {"add", "--date", "1993-12-25", "--high", "52", "--low", "38", "--barometer",
                     "30.12", "--dry-bulb", "45", "--wet-bulb", "40"});
  EXPECT_EQ(first.exit_status, 0);
  EXPECT_EQ(first.standard_output, "");
  EXPECT_EQ(first.standard_error, "");
  // Metric readings are converted before they are stored: 12.8 C is 55.04 F, kept as 55; -0.0 C is
  // 32; 1027.6 hPa is just over 30.345 inches, kept as 30.35; 10.16 mm is 0.4 inches. "-0.0" also
  // shows that a value starting with a dash is not taken for an option. --verbose prints the
  // stored line.
  const PlainRun metric = RunIn(
      folder, {"add", "--date", "2026-01-07", "--units", "metric", "--high", "12.8", "--low",
               "-0.0", "--barometer", "1027.6", "--precip", "10.16", "--snow", "y", "--verbose"});
  EXPECT_EQ(metric.exit_status, 0);
  const std::string metric_line =
      Lines({R"("1","7","26","30.35","moot","moot","55","32","0.4"," Y")"});
  EXPECT_EQ(metric.standard_output, metric_line);
  const PlainRun refused =
      RunIn(folder, {"add", "--date", "2026-01-08", "--dry-bulb", "45", "--wet-bulb", "50"});
  EXPECT_EQ(refused.exit_status, 2);
  EXPECT_EQ(refused.standard_error,
            "nimbrel: 2026-01-08: the wet bulb 50 is above the dry bulb 45\n");
  // No --precip is no reading; --precip 0 a dry day; a negative amount is refused.
  EXPECT_EQ(RunIn(folder, {"add", "--date", "2026-01-09", "--precip", "0"}).exit_status, 0);
  EXPECT_EQ(RunIn(folder, {"add", "--date", "2026-01-10", "--snow", "y"}).exit_status, 0);
  const PlainRun negative = RunIn(folder, {"add", "--date", "2026-01-11", "--precip", "-0.1"});
  EXPECT_EQ(negative.exit_status, 2);
  EXPECT_TRUE(negative.standard_error.starts_with("nimbrel: not an amount of --precip: '-0.1'\n"));
  EXPECT_EQ(folder.Read("weather.dat"),
            Lines({R"("12","25","93","30.12","45","40","52","38","--","---")"}) + metric_line +
                Lines({R"("1","9","26","-----","moot","moot","--","--","0.0","---")",
                       R"("1","10","26","-----","moot","moot","--","--","--"," Y")"}));
}

// A diary that already has content, for the tests that check it survives. Its size in bytes is
// also what the signal test watches to see that an import has begun to write.
const std::string kTwoDays = Lines({R"("12","25","93","30.12","45","40","52","38","0.0","---")",
                                    R"("12","26","93","-----","moot","moot","30","20"," T"," N")"});

// A CSV of 28 days a month from the year `first` to before `end`.
std::string DaysOfYears(int first, int end) {
  std::string days = "date,high,low,precip\n";
  // Stopping at day 28 makes every date real in every month, so the row count is exactly years x
  // 12 x 28. The years are written unpadded and have to be from 1000 to 9999.
  for (int year = first; year < end; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= 28; ++day) {
        // Adding 100 and dropping the first digit pads to two places: 3 becomes "103" and then
        // "03".
        days += std::to_string(year) + "-" + std::to_string(100 + month).substr(1) + "-" +
                std::to_string(100 + day).substr(1) + ",50,40,0.1\n";
      }
    }
  }
  return days;
}

// 3,360 days of the 1950s, about 190 kB once stored.
std::string ManyDays() {
  return DaysOfYears(1950, 1960);
}

TEST(DiaryCommandsEndToEnd, AnImportPastTheFileSizeLimitLeavesTheDiaryAsItWas) {
  const Folder folder;
  folder.Put("weather.dat", kTwoDays);
  folder.Put("days.csv", ManyDays());
  // Blocks of 512 bytes: the diary fits, the days do not.
  const PlainRun run = RunInShell("ulimit -f 100 && \"$0\" import days.csv", folder.path());
  // Writing past the limit raises SIGXFSZ, whose default action ends the process. Status 1 with
  // the system's message means that the program has to get the error from the write instead, and
  // then take back whatever part of the days had already been written.
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.standard_error, "nimbrel: weather.dat: File too large\n");
  EXPECT_EQ(folder.Read("weather.dat"), kTwoDays);
  // Without the limit the same import goes in whole.
  EXPECT_EQ(RunIn(folder, {"import", "days.csv"}).exit_status, 0);
  const std::string whole = folder.Read("weather.dat");
  // Two old lines and 10 x 12 x 28 = 3,360 new ones. The last of them, checked next, stores its
  // year as "1959" in full, where 1993 is stored as "93".
  EXPECT_EQ(std::count(whole.begin(), whole.end(), '\n'), 2 + 3360);
  EXPECT_TRUE(whole.ends_with(R"("12","28","1959","-----","moot","moot","50","40","0.1"," N")"
                              "\r\n"));
}

TEST(DiaryCommandsEndToEnd, AnImportOntoAFullDiskLeavesTheDiaryAsItWas) {
  const Folder folder;
  // A mount namespace needs rights that many build machines do not give, so it is tried first and
  // the test is skipped without it.
  if (RunInShell("unshare -m true", folder.path()).exit_status != 0) {
    GTEST_SKIP() << "no mount namespace to make a small disk in";
  }
  folder.Put("weather.dat", kTwoDays);
  folder.Put("days.csv", ManyDays());
  // The mount point has to exist before the script mounts on it. The 64 kB hold the two-day diary
  // but not the 190 kB of new days, so the disk fills partway through the import.
  fs::create_directory(fs::path(folder.path()) / "disk");
  // A disk of 64 kB of its own, seen by this script alone.
  const PlainRun run = RunInShell(
      "unshare -m sh -c 'mount -t tmpfs -o size=64k none disk && cp weather.dat disk/ && "
      "\"$0\" import days.csv --file disk/weather.dat; status=$?; "
      "cmp -s weather.dat disk/weather.dat && echo unchanged; exit $status' \"$0\"",
      folder.path());
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.standard_error, "nimbrel: disk/weather.dat: No space left on device\n");
  // The small disk disappears with the script's namespace, so the test cannot read the diary on it
  // afterwards. The script compares the copies itself and prints this word if they match. It saves
  // the import's status before the comparison, which would otherwise replace it.
  EXPECT_EQ(run.standard_output, "unchanged\n");
}

TEST(DiaryCommandsEndToEnd, ALargeImportShowsItsProgressOnATerminalOnly) {
  const Folder folder;
  if (RunInShell("command -v script", folder.path()).exit_status != 0) {
    GTEST_SKIP() << "no script(1) to give the import a terminal";
  }
  std::string days = "date,high\n";
  // A row such as "1700-01-01,50" takes 14 bytes with its line end, so a year adds 336 x 14 =
  // 4,704. Filling 1,600,000 bytes takes 341 years, or 114,576 rows: past 100,000, where progress
  // is shown, and short of 200,000, so one progress line is expected.
  for (int year = 1700; days.size() < 100'000 * 16; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= 28; ++day) {
        days += std::to_string(year) + "-" + std::to_string(100 + month).substr(1) + "-" +
                std::to_string(100 + day).substr(1) + ",50\n";
      }
    }
  }
  folder.Put("days.csv", days);
  const std::string report = "would import ";
  // A hundred thousand rows take seconds in a build with the sanitizers.
  constexpr Milliseconds kLargeImportPatience{60'000};
  // With no terminal the report has to be the first thing on standard error, with no progress line
  // or control bytes in front of it that would end up in a log.
  const PlainRun plain = RunWithoutTerminal({"import", "days.csv", "--dry-run"}, {},
                                            kLargeImportPatience, folder.path());
  EXPECT_TRUE(plain.standard_error.starts_with("nimbrel: " + report)) << plain.standard_error;
  // script(1) gives the program a terminal and copies what it writes there.
  const PlainRun on_terminal =
      RunInShell("P=\"$0\" script -qec '\"$P\" import days.csv --dry-run > /dev/null' /dev/null",
                 folder.path(), kLargeImportPatience);
  EXPECT_EQ(on_terminal.exit_status, 0);
  // The import's own output goes to /dev/null, so what script(1) copies is its standard error. The
  // progress line starts with a carriage return; the next one, with the erase sequence ESC [ K,
  // clears that line before the report takes its place.
  EXPECT_TRUE(on_terminal.standard_output.starts_with(
      "\rnimbrel: 100000 rows read\r\x1b[Knimbrel: " + report))
      << on_terminal.standard_output;
}

TEST(DiaryCommandsEndToEnd, ExportThenImportGivesTheSameLines) {
  const Folder from;
  // The lines hold what a round trip could lose: the trailing zeros of 29.80 and 0.40, a trace of
  // rain, a dry bulb without a wet one, a missing low, and two days with no rain that differ in
  // their snow field, "---" and " N".
  const std::string diary = Lines({R"("12","25","93","30.12","45","40","52","38","0.0","---")",
                                   R"("12","26","93","-----","moot","moot","30","20"," T"," N")",
                                   R"("12","27","93","29.80","moot","moot","28","","0.40"," Y")",
                                   R"("1","2","26","-----","50","","--","--","0.0","---")",
                                   R"("1","3","26","-----","50","","--","--","0.0"," N")"});
  from.Put("weather.dat", diary);
  const PlainRun exported = RunIn(from, {"export", "--format", "csv"});
  ASSERT_EQ(exported.exit_status, 0);
  const Folder to;
  to.Put("diary.csv", exported.standard_output);
  const PlainRun imported = RunIn(to, {"import", "diary.csv", "--replace"});
  EXPECT_EQ(imported.exit_status, 0) << imported.standard_error;
  EXPECT_EQ(to.Read("weather.dat"), diary);
}

// Each step waits for its prompt on a given screen row before it sends keys. The waits are fatal
// assertions because every later answer would go to the wrong question once one is missed.
TEST(DiaryCommandsEndToEnd, AddWhileTheAddScreenIsOpenLosesNeitherDay) {
  PtySession session;
  ASSERT_TRUE(session.StartAtMainMenu());
  session.SendKeys("a");
  ASSERT_TRUE(session.WaitForText(19, " Select a number"));
  session.SendKeys("1");
  ASSERT_TRUE(AnswerWhenAsked(session, 16, "Month : ", "12"));
  ASSERT_TRUE(AnswerWhenAsked(session, 16, "Day :", "25"));
  ASSERT_TRUE(AnswerWhenAsked(session, 16, "Year, 19-", "93"));
  ASSERT_TRUE(AnswerWhenAsked(session, 18, "Today's High temp : ", "52"));
  // Another program adds a day while the screen holds the diary open.
  const PlainRun add = RunWithoutTerminal({"add", "--date", "1993-12-24", "--high", "49"}, {},
                                          kPatience, session.folder().string());
  // The add finishes while the screen waits for the low temperature. A held lock would have made
  // it fail, so the screen cannot keep the diary locked between answers.
  EXPECT_EQ(add.exit_status, 0);
  ASSERT_TRUE(AnswerWhenAsked(session, 18, "Today's Low temp : ", "38"));
  ASSERT_TRUE(AnswerWhenAsked(session, 18, "Today's Barometer : ", ""));
  ASSERT_TRUE(AnswerWhenAsked(session, 18, "Today's Dry Bulb temp : ", ""));
  ASSERT_TRUE(AnswerWhenAsked(session, 18, "Today's precip, inches : ", ""));
  ASSERT_TRUE(session.WaitForText(14, "Last date entered was 12-25-93"));
  ASSERT_TRUE(AnswerWhenAsked(session, 16, "Month : ", "q"));
  ASSERT_TRUE(session.WaitForText(19, " Select a number"));
  // The 24th comes first although the 25th was begun before it, because the screen's line is
  // written after its last answer. Precipitation left blank on the screen is stored as "0.0",
  // while an add without --precip stores "--".
  EXPECT_EQ(session.ReadFile("weather.dat"),
            Lines({R"("12","24","93","-----","moot","moot","49","","--","---")",
                   R"("12","25","93","-----","moot","moot","52","38","0.0","---")"}));
  session.SendKeys("5");
  ASSERT_TRUE(session.WaitForText(9, "<G>et a Forecast"));
  session.SendKeys("q");
  EXPECT_EQ(session.WaitForExit(), 0);
}

// 209,664 days, 28 a month from the year 1000 to 1623, about 11 MB once
// stored: an import long enough to be met while it writes.
std::string CenturiesOfDays() {
  return DaysOfYears(1000, 1624);
}

// A long import, in a build with the sanitizers too.
constexpr Milliseconds kLongImportPatience{120'000};

// What `import days.csv` adds to the diary in `folder` as it is now.
std::string LinesImported(const Folder& folder) {
  // A dry run prints the lines it would add, which gives the expected bytes without building them
  // here. It has to be called before the real import, since afterwards the dates are in the diary
  // and it would print nothing.
  return RunWithoutTerminal({"import", "days.csv", "--dry-run"}, {}, kLongImportPatience,
                            folder.path())
      .standard_output;
}

// A shell loop appends numbered lines with `>>` for as long as an import
// runs (of no date, so that none is an imported day), a few hundred a
// second, as a logging script might: every one of them is still there,
// whole, and so is every imported day.
TEST(DiaryCommandsEndToEnd, LinesAShellAppendsDuringAnImportStayWhole) {
  const Folder folder;
  folder.Put("weather.dat", kTwoDays);
  folder.Put("days.csv", CenturiesOfDays());
  // The import runs in the background and writes its exit status to a file when it ends; that file
  // appearing stops the loop. `wait` makes sure the status is written in full before it is read.
  // The output is then two numbers: the import's status and the count of lines appended.
  const PlainRun run = RunInShell(
      "(\"$0\" import days.csv; echo $? > status) & i=0; "
      "while [ ! -e status ]; do i=$((i+1)); "
      "echo \"\\\"13\\\",\\\"1\\\",\\\"1\\\",\\\"$i\\\",,,,,,\" >> weather.dat; sleep 0.001; done; "
      "wait; cat status; echo $i",
      folder.path(), kLongImportPatience);
  std::istringstream words(run.standard_output);
  int status = -1;
  int appended = 0;
  words >> status >> appended;
  EXPECT_EQ(status, 0) << run.standard_error;
  const std::string diary = folder.Read("weather.dat");
  // One counter for each appended number, indexed from 1, with slot 0 left unused.
  std::vector<int> seen(appended + 1);
  std::istringstream lines(diary);
  for (std::string line; std::getline(lines, line);) {
    int i = 0;
    // sscanf reports the number even when the text after it does not match, so the line is also
    // compared whole with what the shell wrote. The range check comes before the number is used as
    // an index. Shell lines end in a bare line feed, so an imported line, which keeps its CR,
    // cannot match.
    if (std::sscanf(line.c_str(), R"("13","1","1","%d",,,,,,)", &i) == 1 && i > 0 &&
        i <= appended && line == R"("13","1","1",")" + std::to_string(i) + R"(",,,,,,)") {
      ++seen[i];
    }
  }
  // Each number has to be counted exactly once: a lost or broken line leaves a 0, a repeated one
  // gives a 2. The total of line ends below then shows that no imported line was lost or joined to
  // another.
  EXPECT_EQ(std::count(seen.begin() + 1, seen.end(), 1), appended);
  EXPECT_EQ(std::count(diary.begin(), diary.end(), '\n'), 2 + 209'664 + appended);
}

// A hang-up or a termination signal that comes while an import writes
// ends the program by that signal once the import is whole.
TEST(DiaryCommandsEndToEnd, ASignalWhileAnImportWritesEndsItOnceWhole) {
  const Folder folder;
  folder.Put("days.csv", CenturiesOfDays());
  folder.Put("weather.dat", kTwoDays);
  const std::string imported = LinesImported(folder);
  // A shell reports a process ended by a signal as 128 plus the signal's number, so 143 for TERM
  // and 129 for HUP.
  for (const auto& [name, status] : {std::pair{"TERM", 128 + SIGTERM}, {"HUP", 128 + SIGHUP}}) {
    SCOPED_TRACE(name);
    folder.Put("weather.dat", kTwoDays);
    // The script polls the diary's size and sends the signal as soon as it differs from the
    // starting size, so the import has begun to write by then. That is why the diary is put back
    // before each round.
    const PlainRun run = RunInShell(
        "\"$0\" import days.csv & p=$!; "
        "while [ $(stat -c %s weather.dat) -eq " +
            std::to_string(kTwoDays.size()) + " ]; do :; done; kill -" + name +
            " $p; wait $p; echo $?",
        folder.path(), kLongImportPatience);
    // (An import that was done first has nothing left to end.)
    EXPECT_TRUE(run.standard_output == std::to_string(status) + "\n" ||
                run.standard_output == "0\n")
        << run.standard_output;
    // The comparison is inside EXPECT_TRUE so that a failure does not print two texts of about 11
    // MB.
    EXPECT_TRUE(folder.Read("weather.dat") == kTwoDays + imported);
  }
}

// Two imports of one file at once: each date goes in once.
TEST(DiaryCommandsEndToEnd, TwoImportsOfOneFileAtOnceAddEachDateOnce) {
  const Folder folder;
  folder.Put("days.csv", CenturiesOfDays());
  folder.Put("weather.dat", kTwoDays);
  const std::string imported = LinesImported(folder);
  // Either import may get to the diary first, so their messages go to two files that are joined
  // and searched together. The one that comes second has to look at the dates after the first has
  // finished, or it would add them again.
  const PlainRun run = RunInShell(
      "\"$0\" import days.csv 2> one & \"$0\" import days.csv 2> two & wait; cat one two",
      folder.path(), kLongImportPatience);
  EXPECT_TRUE(folder.Read("weather.dat") == kTwoDays + imported);
  EXPECT_NE(run.standard_output.find("imported 0 days (209664 already in the diary"),
            std::string::npos)
      << run.standard_output;
}

// `add --verbose` to a full standard output: the day is in the diary, once,
// and the message says so, so that a script does not add it again.
TEST(DiaryCommandsEndToEnd, AVerboseAddToAFullOutputSaysTheDayWasAdded) {
  const Folder folder;
  folder.Put("weather.dat", kTwoDays);
  // Writes to /dev/full fail with "No space left on device". The line is stored before it is
  // printed, so the status of 1 is about the output and the message has to say that the day went
  // in.
  const PlainRun run = RunWithoutTerminal(
      {"add", "--date", "1993-12-27", "--high", "41", "--precip", "0", "--verbose"}, "/dev/full",
      kPatience, folder.path());
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.standard_error,
            "nimbrel: write error: No space left on device; the day was added to weather.dat\n");
  EXPECT_EQ(folder.Read("weather.dat"),
            kTwoDays + Lines({R"("12","27","93","-----","moot","moot","41","","0.0","---")"}));

  // A reader gone from the pipe is an output that failed too, not a quiet end.
  const PlainRun piped =
      RunInShell("(sleep 1; \"$0\" add --date 1993-12-28 --verbose; echo \"status $?\" >&2) | true",
                 folder.path());
  // The pause lets `true` exit first, so nothing reads the pipe. SIGPIPE's default action would
  // end the program without a message and with status 141; an ordinary error with status 1 is
  // expected. The status is echoed to standard error because standard output is the broken pipe.
  EXPECT_EQ(piped.standard_error,
            "nimbrel: write error: Broken pipe; the day was added to weather.dat\nstatus 1\n");
  EXPECT_EQ(folder.Read("weather.dat"),
            kTwoDays + Lines({R"("12","27","93","-----","moot","moot","41","","0.0","---")",
                              R"("12","28","93","-----","moot","moot","--","--","--","---")"}));
}

// A record with a field longer than 4096 bytes is one bad record to the
// commands: export and summary use every other record and name it (status
// 1); import sees the dates after it, and import and add say that the
// listings stop at it, adding their days after everything (status 0).
TEST(DiaryCommandsEndToEnd, ARecordWithAFieldTooLongIsPassedOver) {
  const Folder folder;
  // The middle record's barometer field is 5,000 characters long, over the limit of 4,096. Good
  // records stand on both sides of it, which shows whether a command carries on past it.
  const std::string diary = Lines(
      {R"("12","25","93","30.12","45","40","52","38","0.0","---")",
       R"("12","26","93",")" + std::string(5000, 'x') + R"(","moot","moot","30","20"," T"," N")",
       R"("12","27","93","-----","moot","moot","31","21","0.0","---")"});
  // The 27th is in the diary just after the long record, so counting it as already there proves
  // that the import read past that record. The 28th is new.
  folder.Put("days.csv", "date,high,precip\n1993-12-27,40,0\n1993-12-28,41,0\n");
  const std::string bad = "nimbrel: weather.dat: record 2: a field longer than 4096 bytes";
  const std::string stop = bad + ", where the diary's listings stop\n";
  // The export keeps each record's place in the file, so its numbers go from 1 to 3. `added` is
  // what the command should append, and is empty for the two that just read.
  const struct {
    std::vector<std::string> command;
    int status;
    std::string output;
    std::string error;  // how standard error starts
    std::string added;
  } cases[] = {
      {{"export"},
       1,
       "record,date,month,day,year,high,low,barometer,dry_bulb,wet_bulb,precip,snow\r\n"
       "1,1993-12-25,12,25,93,52,38,30.12,45,40,0.0,---\r\n"
       "3,1993-12-27,12,27,93,31,21,-----,moot,moot,0.0,---\r\n",
       bad + "\n",
       ""},
      {{"summary", "--by", "year", "--format", "json"}, 1, "", bad + "\n", ""},
      {{"import", "days.csv"},
       0,
       "",
       stop + "nimbrel: imported 1 day (1 already in the diary, ",
       Lines({R"("12","28","93","-----","moot","moot","41","","0.0","---")"})},
      {{"add", "--date", "1993-12-29", "--high", "33", "--precip", "0"},
       0,
       "",
       stop,
       Lines({R"("12","29","93","-----","moot","moot","33","","0.0","---")"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command[0]);
    // Puts the same diary back before each case, as import and add change it.
    folder.Put("weather.dat", diary);
    const PlainRun run = RunIn(folder, c.command);
    EXPECT_EQ(run.exit_status, c.status);
    EXPECT_EQ(run.standard_error.substr(0, c.error.size()), c.error);
    if (c.command[0] == "summary") {
      // Both good days are in the year's figures.
      EXPECT_NE(run.standard_output.find("\"days\": 2,"), std::string::npos) << run.standard_output;
    } else {
      EXPECT_EQ(run.standard_output, c.output);
    }
    EXPECT_TRUE(folder.Read("weather.dat") == diary + c.added);
  }
}

// A FIFO as the diary to add to is refused at once; nothing waits on it.
TEST(DiaryCommandsEndToEnd, AFifoAsTheDiaryToAddToIsRefused) {
  const Folder folder;
  folder.Put("days.csv", ManyDays());
  // No process has the other end of this FIFO open, so an ordinary open for reading or writing
  // would block. A program that did not check the kind of file first would hang until the run's
  // time was up. The dry run has to refuse it as well.
  ASSERT_EQ(mkfifo((folder.path() + "/f.dat").c_str(), 0600), 0);
  for (const std::vector<std::string>& command :
       {std::vector<std::string>{"add", "--date", "2024-01-01", "--file", "f.dat"},
        {"import", "days.csv", "--file", "f.dat"},
        {"import", "days.csv", "--dry-run", "--file", "f.dat"}}) {
    SCOPED_TRACE(command[0]);
    const PlainRun run = RunIn(folder, command);
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.standard_error, "nimbrel: f.dat: not a regular file\n");
    EXPECT_EQ(run.standard_output, "");
  }
}

}  // namespace
}  // namespace nimbrel::e2e
