// The diary's commands through the built program, with no terminal: the
// exit status, standard error and the form of what they write.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "e2e/support/plain_run.h"

namespace nimbrel::e2e {
namespace {

namespace fs = std::filesystem;

// A folder of its own holding a diary, removed afterwards.
class DiaryFolder {
 public:
  // The diary goes in before the constructor returns: the temporary stream closes at the end of
  // its statement, so a program started next sees the whole text.
  explicit DiaryFolder(const std::string& diary, const std::string& name = "weather.dat") {
    // mkdtemp writes the unique suffix over the X characters in place, so it needs a writable
    // buffer, and the same string then holds the folder's real name.
    std::string pattern = (fs::temp_directory_path() / "nimbrel-climate-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a folder";
    path_ = pattern;
    std::ofstream(path_ / name, std::ios::binary) << diary;
  }
  // Everything in the folder goes with it, including charts, station files and links a test made
  // there, so tests need no clean-up of their own.
  ~DiaryFolder() { fs::remove_all(path_); }
  // A copy would remove the same folder a second time, and while the other object still used it.
  DiaryFolder(const DiaryFolder&) = delete;
  DiaryFolder& operator=(const DiaryFolder&) = delete;
  std::string path() const { return path_.string(); }

 private:
  fs::path path_;
};

// A record ends in a carriage return and a line feed, which the tests comparing the diary byte for
// byte count on.
std::string Line(const std::string& fields) {
  return fields + "\r\n";
}

// Four records but three dates. 26 December comes twice, and the summaries use the later record, a
// high of 31 and a low of 21. The 27th gives its month as a name and has no low. "moot", "--",
// "-----" and "---" stand where there is no reading, and " T" is a trace. Many expected figures
// below follow from these, so a change here changes them too.
const std::string kDiary = Line(R"("12","25","93","30.12","45","40","52","38","0.0","---")") +
                           Line(R"("12","26","93","-----","moot","moot","30","20"," T"," N")") +
                           Line(R"("Dec","27","93","29.80","moot","moot","28","--","0.40"," Y")") +
                           Line(R"("12","26","93","30.00","moot","moot","31","21"," T"," N")");

// The program with no TERM at all, in `folder`.
PlainRun RunIn(const std::string& folder, const std::vector<std::string>& arguments) {
  // The text is copied before unsetenv, because the pointer from getenv may no longer be valid
  // once the environment changes. Afterwards the pointer serves only to tell whether TERM was set,
  // so an unset TERM stays unset and an empty one is put back empty.
  const char* term = getenv("TERM");
  const std::string kept = term ? term : "";
  unsetenv("TERM");
  PlainRun run = RunWithoutTerminal(arguments, {}, kPatience, folder);
  if (term) setenv("TERM", kept.c_str(), 1);
  return run;
}

// The command names no file, so it looks for the default weather.dat and has to find WEATHER.DAT.
TEST(ClimateEndToEnd, SummaryReportOfTheDiaryFoundInAnyCase) {
  const DiaryFolder folder(kDiary, "WEATHER.DAT");
  const PlainRun run = RunIn(folder.path(), {"summary"});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.standard_error, "");
  // The title shows the default name in lower case, not the name as it stands in the folder.
  EXPECT_NE(run.standard_output.find("Climate summary for 1993, weather.dat\n"), std::string::npos)
      << run.standard_output;
  // The mean high is (52 + 31 + 28) / 3 = 37.0, and the mean low (38 + 21) / 2 = 29.5, since the
  // 27th has no low. The mean is taken over days with both readings: (45 + 26) / 2 = 35.5. Heating
  // degree days are 20 + 39 = 59. December has 31 days, so 28 highs and 29 lows are missing.
  EXPECT_NE(
      run.standard_output.find(
          "\nDec   28  29 37.0 29.5  35.5 52.0 25    21.0 26      59    0    0    2   1   0\n"),
      std::string::npos)
      << run.standard_output;
  // Three days have a precipitation reading, so 28 are missing. The trace on the 26th adds nothing
  // to the total, which is the 0.40 of the 27th.
  EXPECT_NE(run.standard_output.find(
                "\nDec     3     28  0.40    0.40 27        1     1     0     1    1\n"),
            std::string::npos);
}

// A January of 1993 with a week never entered and a day of no readings,
// beside a dry February: the missing days in every output, and what the
// strict rules leave out of them.
TEST(ClimateEndToEnd, MissingDaysAreCountedAndStrictLeavesOutWhatTheySpoil) {
  // January gets 31 - 7 = 24 records, one of them (the 20th) without readings, so 23 days count
  // and 8 are missing. February has all its 28 records, but the negative amount on the 5th costs
  // it one precipitation reading.
  std::string diary;
  for (int day = 1; day <= 31; ++day) {
    if (day >= 10 && day <= 16) continue;
    const std::string date =
        "\"1\",\"" + std::to_string(day) + "\",\"93\",\"30.00\",\"moot\",\"moot\",";
    diary += Line(date + (day == 20 ? R"("--","--","--","---")" : R"("40","20","0.10","---")"));
  }
  for (int day = 1; day <= 28; ++day) {
    diary += Line("\"2\",\"" + std::to_string(day) + R"(","93","30.00","moot","moot","50","30",)" +
                  (day == 5 ? R"("-0.20","---")" : R"("0.0","---")"));
  }
  const DiaryFolder folder(diary);
  const std::vector<std::string> csv_words = {"summary", "--format", "csv"};
  // Without --strict a month with gaps still gets its figures, taken over the days that have
  // readings.
  const PlainRun lenient = RunIn(folder.path(), csv_words);
  EXPECT_EQ(lenient.exit_status, 0);
  EXPECT_NE(lenient.standard_output.find(",precip_max,precip_max_date,high_missing,low_missing,"
                                         "precip_missing\r\n"),
            std::string::npos)
      << lenient.standard_output;
  // January: 23 days of readings, the means over them; eight days missing
  EXPECT_NE(lenient.standard_output.find("\r\n1993,1,24,40.0,20.0,30.0,40.0,1993-01-01,"),
            std::string::npos);
  // All the January amounts are 0.10, and the tie goes to the first date. The three 8s count
  // missing highs, lows and precipitation: seven days with no record and one with an empty record.
  EXPECT_NE(lenient.standard_output.find(",0.10,1993-01-01,8,8,8\r\n"), std::string::npos);
  // February is dry but for a negative amount, which is no reading: no wettest day
  EXPECT_NE(lenient.standard_output.find(",0.00,,0,0,1\r\n"), std::string::npos);
  // The strict run differs from the lenient one in this word alone, so differences between the two
  // outputs come from the rule.
  std::vector<std::string> strict_words = csv_words;
  strict_words.push_back("--strict");
  const PlainRun strict = RunIn(folder.path(), strict_words);
  EXPECT_EQ(strict.exit_status, 0);
  // The number of records and the three missing counts stay, so a reader can tell a month left out
  // from one not in the diary.
  EXPECT_NE(strict.standard_output.find("\r\n1993,1,24,,,,,,,,,,,,,,,,,,,,,,,8,8,8\r\n"),
            std::string::npos)
      << strict.standard_output;
  // February's temperatures are whole, its precipitation is not
  EXPECT_NE(strict.standard_output.find("\r\n1993,2,28,50.0,30.0,40.0,50.0,1993-02-01,30.0,"),
            std::string::npos);
  // Degree days are kept: 28 days at a mean of 40 give 28 x 25 = 700.0. The precipitation columns
  // are blank for the sake of one missing day, while the barometer's 30.00 beside them stands.
  EXPECT_NE(strict.standard_output.find(",700.0,0.0,0,0,28,0,,,,,,,30.00,,,0,0,1\r\n"),
            std::string::npos);
  // The year's entry is judged as a whole. It holds 24 + 28 = 52 records, far from a full year, so
  // its mean high is null.
  const PlainRun json = RunIn(folder.path(), {"summary", "--format", "json", "--strict"});
  EXPECT_NE(json.standard_output.find("{\"year\": 1993, \"days\": 52, \"high_mean\": null,"),
            std::string::npos)
      << json.standard_output;
  // Days without any record count as missing over the whole year: 365 - (23 + 28) = 314 for the
  // temperatures, and one more for precipitation because of 5 February.
  EXPECT_NE(json.standard_output.find("\"high_missing\": 314, \"low_missing\": 314, "
                                      "\"precip_missing\": 315}"),
            std::string::npos);
  const PlainRun report = RunIn(folder.path(), {"summary", "--strict"});
  // The line ends right after the missing counts, so the blank columns leave no trailing spaces.
  EXPECT_NE(report.standard_output.find("\nJan    8   8\n"), std::string::npos)
      << report.standard_output;
  EXPECT_NE(report.standard_output.find("\nJan    24      8\n"), std::string::npos);
  // A note explains the blanks, because an empty cell by itself would not say that a figure was
  // left out on purpose.
  EXPECT_NE(report.standard_output.find("\nBlank: left out"), std::string::npos);
  // No month is named here, and January's figures must still be in the output. In the day by day
  // text the omission is put in words rather than shown as blanks.
  const PlainRun by_day = RunIn(folder.path(), {"summary", "--by", "day", "--strict"});
  EXPECT_NE(by_day.standard_output.find("\nMean high left out, mean low left out, mean left out\n"),
            std::string::npos)
      << by_day.standard_output;
  EXPECT_NE(by_day.standard_output.find("\nDays missing: high 8, low 8, precipitation 8\n"),
            std::string::npos);
}

// "records" counts all four records, the replaced one of the 26th too, whereas the month and year
// rows count three days. The station is null because no station file lies beside the diary.
TEST(ClimateEndToEnd, SummaryAsJsonAndCsv) {
  const DiaryFolder folder(kDiary);
  const PlainRun json = RunIn(folder.path(), {"summary", "--format", "json"});
  EXPECT_EQ(json.exit_status, 0);
  EXPECT_TRUE(json.standard_output.starts_with(
      "{\n  \"file\": \"weather.dat\",\n  \"station\": null,\n  \"units\": \"us\",\n  "
      "\"records\": 4,\n  \"unread\": 0,\n  \"months\": ["))
      << json.standard_output;
  EXPECT_TRUE(json.standard_output.ends_with("]\n}\n"));
  const PlainRun csv = RunIn(folder.path(), {"summary", "--format", "csv", "--by", "year"});
  EXPECT_EQ(csv.exit_status, 0);
  EXPECT_TRUE(csv.standard_output.starts_with("year,month,days,high_mean,"));
  // A yearly row keeps the month column but leaves it empty, so the columns are the same as in
  // monthly rows.
  EXPECT_NE(csv.standard_output.find("\r\n1993,,3,37.0,29.5,"), std::string::npos)
      << csv.standard_output;
}

// The metric report's limits are those it counts: 90 F and 0 F.
TEST(ClimateEndToEnd, MetricReportHeadingsGiveTheLimitsAsCounted) {
  // 90 F is 32.22 C and 0 F is -17.78 C, shown with one decimal.
  const DiaryFolder folder(kDiary);
  const PlainRun run = RunIn(folder.path(), {"summary", "--units", "metric"});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_NE(run.standard_output.find("\u226532.2"), std::string::npos) << run.standard_output;
  EXPECT_NE(run.standard_output.find("\u2264-17.8\n"), std::string::npos) << run.standard_output;
  // Rounding to whole degrees would give -18, a limit colder than the one that is really counted.
  EXPECT_EQ(run.standard_output.find("\u2264-18\n"), std::string::npos);
  // The month day by day names them so too.
  const PlainRun days =
      RunIn(folder.path(), {"summary", "--units", "metric", "--by", "day", "--month", "1993-12"});
  EXPECT_NE(days.standard_output.find("Days of a high \u226532.2: "), std::string::npos)
      << days.standard_output;
  EXPECT_NE(days.standard_output.find(", \u2264-17.8: "), std::string::npos)
      << days.standard_output;
}

// The stored texts, and with --numbers what a spreadsheet reads as numbers.
TEST(ClimateEndToEnd, ExportKeepsEveryRecord) {
  // Export keeps both records of 26 December, in diary order, where the summaries take the later
  // one only.
  const DiaryFolder folder(kDiary);
  // The first case names the diary by its full path and the second relies on the default name in
  // the folder. Stored texts keep "Dec", "moot" and the dashes but lose the leading space of " T"
  // and " N", while the date column is worked out in one form for all. As numbers, placeholders
  // become empty cells, and a trace becomes 0 with its own column set to true, so it can be told
  // from a dry day.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"export", "--file", folder.path() + "/weather.dat"},
       "record,date,month,day,year,high,low,barometer,dry_bulb,wet_bulb,precip,snow\r\n"
       "1,1993-12-25,12,25,93,52,38,30.12,45,40,0.0,---\r\n"
       "2,1993-12-26,12,26,93,30,20,-----,moot,moot,T,N\r\n"
       "3,1993-12-27,Dec,27,93,28,--,29.80,moot,moot,0.40,Y\r\n"
       "4,1993-12-26,12,26,93,31,21,30.00,moot,moot,T,N\r\n"},
      {{"export", "--numbers"},
       "record,date,high,low,barometer,dry_bulb,wet_bulb,precip,trace,snow\r\n"
       "1,1993-12-25,52,38,30.12,45,40,0,false,\r\n"
       "2,1993-12-26,30,20,,,,0,true,false\r\n"
       "3,1993-12-27,28,,29.8,,,0.4,false,true\r\n"
       "4,1993-12-26,31,21,30,,,0,true,false\r\n"},
  };
  // The whole output is compared, so a changed column, line ending or order fails here.
  for (const auto& [words, output] : cases) {
    const PlainRun run = RunIn(folder.path(), words);
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.standard_error, "");
    EXPECT_EQ(run.standard_output, output);
  }
}

// --numbers in the units asked for.
TEST(ClimateEndToEnd, ExportAsNumbersInMetricUnits) {
  // The first record traced: 52 F is 11.1 C, 38 F is 3.3 C, and 30.12 inches of mercury are about
  // 1019.98 hPa, which rounds to 1020 and is written without a decimal. Placeholders become null
  // rather than zero.
  const DiaryFolder folder(kDiary);
  const PlainRun json =
      RunIn(folder.path(), {"export", "--numbers", "--units", "metric", "--format", "json"});
  EXPECT_EQ(json.exit_status, 0);
  EXPECT_TRUE(json.standard_output.starts_with(
      "{\"units\": \"metric\", \"records\": [\n"
      "  {\"record\": 1, \"date\": \"1993-12-25\", \"high\": 11.1, \"low\": 3.3, "
      "\"barometer\": 1020, \"dry_bulb\": 7.2, \"wet_bulb\": 4.4, \"precip\": 0, "
      "\"trace\": false, \"snow\": null},\n"
      "  {\"record\": 2, \"date\": \"1993-12-26\", \"high\": -1.1, \"low\": -6.7, "
      "\"barometer\": null, \"dry_bulb\": null, \"wet_bulb\": null, \"precip\": 0, "
      "\"trace\": true, \"snow\": false},\n"))
      << json.standard_output;
  // 0.40 inches are 10.16 mm, shown as 10.2, and 30.00 inches of mercury are 1015.9 hPa.
  EXPECT_TRUE(
      json.standard_output.ends_with("\"precip\": 10.2, \"trace\": false, \"snow\": true},\n"
                                     "  {\"record\": 4, \"date\": \"1993-12-26\", \"high\": -0.6, "
                                     "\"low\": -6.1, \"barometer\": 1015.9, \"dry_bulb\": null, "
                                     "\"wet_bulb\": null, \"precip\": 0, \"trace\": true, "
                                     "\"snow\": false}\n]}\n"))
      << json.standard_output;
  // The stored texts have no units to convert.
  const PlainRun texts = RunIn(folder.path(), {"export", "--units", "metric"});
  EXPECT_EQ(texts.exit_status, 2);
  EXPECT_TRUE(texts.standard_error.starts_with("nimbrel: --units goes with --numbers\n"));
}

// A two-digit and a four-digit year, given as a separate word or after an equals sign, must lead
// to the same chart.
TEST(ClimateEndToEnd, ChartWritesAnSvgFile) {
  const DiaryFolder folder(kDiary);
  const PlainRun run = RunIn(folder.path(), {"chart", "--year", "93", "--output", "93.svg"});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.standard_error, "");
  // With an output file named, nothing at all goes to standard output.
  EXPECT_EQ(run.standard_output, "");
  std::ifstream file(folder.path() + "/93.svg");
  const std::string svg((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
  const PlainRun to_output = RunIn(folder.path(), {"chart", "--year=1993"});
  EXPECT_EQ(to_output.exit_status, 0);
  // The chart's bytes do not depend on where it is written, which also means nothing such as the
  // file's name or the time gets into it.
  EXPECT_EQ(to_output.standard_output, svg);
  // A file that cannot be made is a failure at run time, so the status is 1 and no usage text
  // follows, unlike a wrong argument.
  const PlainRun nowhere = RunIn(folder.path(), {"chart", "--year", "93", "--output", "no/93.svg"});
  EXPECT_EQ(nowhere.exit_status, 1);
  EXPECT_EQ(nowhere.standard_error, "nimbrel: no/93.svg: No such file or directory\n");
  // A folder given as the output is refused with the system's own reason.
  const PlainRun folder_named = RunIn(folder.path(), {"chart", "--year", "93", "--output", "."});
  EXPECT_EQ(folder_named.exit_status, 1);
  EXPECT_EQ(folder_named.standard_error, "nimbrel: .: Is a directory\n");
}

// The fifth record has four of its ten fields and no line end.
TEST(ClimateEndToEnd, ACutShortEndIsReportedAfterTheRecordsBeforeIt) {
  const DiaryFolder folder(kDiary + R"("12","28","93","30.00")");
  const PlainRun run = RunIn(folder.path(), {"export"});
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.standard_error,
            "nimbrel: weather.dat: record 5 is cut short by the end of the file\n");
  // The status is 1, yet the four whole records were written, so a damaged end does not cost the
  // user the rest.
  EXPECT_NE(run.standard_output.find("\r\n4,1993-12-26,"), std::string::npos);
}

// A diary that is not there is a failure with status 1 and one line, while a bad argument gives
// status 2 and the usage text of that one command.
TEST(ClimateEndToEnd, AMissingDiaryAndAWrongWord) {
  const DiaryFolder folder(kDiary, "other.dat");
  const PlainRun missing = RunIn(folder.path(), {"summary"});
  EXPECT_EQ(missing.exit_status, 1);
  EXPECT_EQ(missing.standard_error, "nimbrel: weather.dat: No such file or directory\n");
  EXPECT_EQ(missing.standard_output, "");
  const PlainRun wrong = RunIn(folder.path(), {"export", "--format", "xml"});
  EXPECT_EQ(wrong.exit_status, 2);
  EXPECT_EQ(wrong.standard_error,
            "nimbrel: not a choice of --format: 'xml'\n"
            "Usage: nimbrel export [--format csv|json] [--numbers [--units us|metric]]\n"
            "                      [--file PATH]\n");
}

// A diary that cannot be read gives its reason alone; one piped in is read
// as well as the file itself.
TEST(ClimateEndToEnd, AFolderIsRefusedAndAPipeIsRead) {
  // In these scripts "$0" is the program itself, and the shell splits the command string, so
  // "chart --year 93" arrives as three words.
  const DiaryFolder folder(kDiary);
  const PlainRun from_file = RunIn(folder.path(), {"export"});
  // A fatal check, because the output of this run is what the piped runs are compared with.
  ASSERT_EQ(from_file.exit_status, 0) << from_file.standard_error;
  for (const char* command : {"summary", "export", "chart --year 93"}) {
    SCOPED_TRACE(command);
    const PlainRun run = RunInShell(std::string("\"$0\" ") + command + " --file .", folder.path());
    // Nothing may reach standard output before the diary proves readable, so no empty report or
    // table heading appears.
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.standard_output, "");
    EXPECT_EQ(run.standard_error, "nimbrel: .: Is a directory\n");
  }
  // The device name and the dash both mean standard input, which cannot be rewound, so the reader
  // has to manage in a single pass.
  for (const char* name : {"/dev/stdin", "-"}) {
    SCOPED_TRACE(name);
    const PlainRun run =
        RunInShell(std::string("cat weather.dat | \"$0\" export --file ") + name, folder.path());
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.standard_error, "");
    EXPECT_EQ(run.standard_output, from_file.standard_output);
  }
}

// A diary with no end in sight, or gigabytes of NUL bytes, is read in the
// same small memory as any other: its first field is too long, whichever
// command reads it, under a limit on the address space far below what
// reading it whole would take.
TEST(ClimateEndToEnd, AFieldWithNoEndIsABadRecordInSmallMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
  // The diary's text is of no use here, but its file is: shrinking it to nothing first means that
  // what it grows to is NUL bytes from the first byte on.
  const DiaryFolder folder(kDiary);
  fs::resize_file(fs::path(folder.path()) / "weather.dat", 0);
  // Two gigabytes in length but taking hardly any disk space, since the hole is never written.
  fs::resize_file(fs::path(folder.path()) / "weather.dat", 2ULL << 30);  // sparse: NUL bytes
  for (const char* diary : {"/dev/zero", "weather.dat"}) {
    for (const char* command : {"summary", "export", "chart --year 93"}) {
      SCOPED_TRACE(std::string(command) + " --file " + diary);
      // The limit is in kilobytes, so the program has about 50 MB of address space against a file
      // of 2 GB. Only a reader that gives up at its field limit can get through, and /dev/zero,
      // having no end, would otherwise never finish.
      const PlainRun run = RunInShell(
          std::string("ulimit -v 50000 && \"$0\" ") + command + " --file " + diary, folder.path());
      EXPECT_EQ(run.exit_status, 1);
      // (The chart also says that the year has no day.)
      EXPECT_TRUE(run.standard_error.ends_with("nimbrel: " + std::string(diary) +
                                               ": record 1: a field longer than 4096 bytes\n"))
          << run.standard_error;
    }
  }
}

// A chart past the file size limit, or on a full device, fails with the
// write's reason; the cut-off file is removed, the device left alone.
TEST(ClimateEndToEnd, AChartNotWrittenWholeIsReportedAndRemoved) {
  // The limit of one block is smaller than the chart. Going over it raises SIGXFSZ, which by
  // default kills the process, so a status of 1 with a message shows that the program got the
  // write's error instead and could tidy up.
  const DiaryFolder folder(kDiary);
  const PlainRun limited =
      RunInShell("ulimit -f 1 && \"$0\" chart --year 93 --output 93.svg", folder.path());
  EXPECT_EQ(limited.exit_status, 1);
  EXPECT_EQ(limited.standard_error, "nimbrel: write error: File too large\n");
  EXPECT_FALSE(fs::exists(fs::path(folder.path()) / "93.svg"));
  // Writes to /dev/full fail for lack of space.
  const PlainRun full = RunIn(folder.path(), {"chart", "--year", "93", "--output", "/dev/full"});
  EXPECT_EQ(full.exit_status, 1);
  EXPECT_EQ(full.standard_error, "nimbrel: write error: No space left on device\n");
  // Removing a half-written output must be kept to ordinary files. A device that was unlinked or
  // replaced by a renamed file would fail this check.
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// The whole of a file, or nothing when there is none.
std::string Contents(const fs::path& path) {
  // A file that cannot be opened gives a stream already at its end, hence an empty string and no
  // error. A check against empty text would therefore not show that the file exists.
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The names in a folder: no temporary file is left behind.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory order is unspecified, so the names are sorted before tests compare them with a fixed
  // list.
  std::sort(names.begin(), names.end());
  return names;
}

// An output that is the diary being read, by its own name, in another
// case (found so, or named so beside it, where the next command would take
// it for the diary), through a link or under a file size limit, is refused
// before anything is written: the diary stays as it was, and no file is made.
TEST(ClimateEndToEnd, AChartOverTheDiaryItselfIsRefused) {
  struct Case {
    const char* name;
    const char* script;
    const char* named;  // as the message names it
    const char* diary;  // the diary's name after the script
  };
  // The scripts rename or link the diary first and then run the program in the same folder. In the
  // third case weather.dat does not exist when the chart is asked for, so comparing the identity
  // of two files is not enough: the name has to be compared without regard to case. In the last
  // case a write would fail with "File too large", so getting the usage error instead shows that
  // the refusal comes first.
  const Case cases[] = {
      {"ItsOwnName", "\"$0\" chart --year 93 --output weather.dat", "weather.dat", "weather.dat"},
      {"FoundInAnotherCase",
       "mv weather.dat WEATHER.DAT && \"$0\" chart --year 93 --output WEATHER.DAT", "WEATHER.DAT",
       "WEATHER.DAT"},
      {"NamedInAnotherCase",
       "mv weather.dat WEATHER.DAT && \"$0\" chart --year 93 --output weather.dat", "weather.dat",
       "WEATHER.DAT"},
      {"ThroughALink", "ln -s weather.dat link.svg && \"$0\" chart --year 93 --output link.svg",
       "link.svg", "weather.dat"},
      {"GivenByFileUnderALimit",
       "mv weather.dat keep.dat && ulimit -f 1 && \"$0\" chart --year 93 --file keep.dat --output "
       "keep.dat",
       "keep.dat", "keep.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh folder for each case, since the scripts rename the diary.
    const DiaryFolder folder(kDiary);
    const PlainRun run = RunInShell(c.script, folder.path());
    // Status 2, because the fault lies in the arguments.
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_EQ(run.standard_error,
              "nimbrel: '" + std::string(c.named) +
                  "' is the diary being read\n"
                  "Usage: nimbrel chart --year YEAR [--output FILE] [--units us|metric]\n"
                  "                     [--file PATH]\n");
    EXPECT_EQ(run.standard_output, "");
    EXPECT_EQ(Contents(fs::path(folder.path()) / c.diary), kDiary);
    // The link case is the only one that leaves two names in the folder, and the link must still
    // be there, not replaced by a chart.
    const bool linked = std::string(c.named) == "link.svg";
    const std::vector<std::string> names = linked
                                               ? std::vector<std::string>{"link.svg", "weather.dat"}
                                               : std::vector<std::string>{c.diary};
    EXPECT_EQ(Names(folder.path()), names);
  }
}

// A chart written in place of a file keeps that file's mode, so a private
// one stays private; a new one gets the mode the umask leaves.
TEST(ClimateEndToEnd, AChartKeepsTheModeOfTheFileItReplaces) {
  // A new file gets 0666 less the umask: 0644 under 022 and 0600 under 077. The second case tells
  // keeping from creating, as 0664 would become 0644 if the mode came from the umask.
  const DiaryFolder folder(kDiary);
  const struct {
    const char* script;
    fs::perms mode;
  } cases[] = {
      {"umask 022 && touch 93.svg && chmod 600 93.svg", fs::perms(0600)},
      {"umask 022 && touch 93.svg && chmod 664 93.svg", fs::perms(0664)},
      {"umask 022", fs::perms(0644)},
      {"umask 077", fs::perms(0600)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    // The chart of the case before would otherwise still be there and hand its mode to the cases
    // that need a new file.
    fs::remove(fs::path(folder.path()) / "93.svg");
    // The umask is set in the same shell that starts the program, which inherits it.
    const PlainRun run = RunInShell(
        std::string(c.script) + " && \"$0\" chart --year 93 --output 93.svg", folder.path());
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(fs::status(fs::path(folder.path()) / "93.svg").permissions(), c.mode);
  }
}

// A chart that fails part way leaves the chart that was there before, and
// no temporary file; one written whole replaces it. "-" is standard output.
TEST(ClimateEndToEnd, AFailedChartLeavesTheEarlierOne) {
  // The earlier chart survives only if the new one is written elsewhere and put in place once it
  // is whole; opening the target itself would empty it before the first write could fail.
  const DiaryFolder folder(kDiary);
  const fs::path chart = fs::path(folder.path()) / "93.svg";
  std::ofstream(chart, std::ios::binary) << "the earlier chart";
  const PlainRun limited =
      RunInShell("ulimit -f 1 && \"$0\" chart --year 93 --output 93.svg", folder.path());
  EXPECT_EQ(limited.exit_status, 1);
  EXPECT_EQ(limited.standard_error, "nimbrel: write error: File too large\n");
  EXPECT_EQ(Contents(chart), "the earlier chart");
  // The unfinished temporary file has to go as well, even though the write that failed was to that
  // very file.
  EXPECT_EQ(Names(folder.path()), (std::vector<std::string>{"93.svg", "weather.dat"}));
  EXPECT_EQ(Contents(fs::path(folder.path()) / "weather.dat"), kDiary);

  // The same command without the limit does replace the old text, so the checks above did not pass
  // merely because charts never overwrite.
  const PlainRun whole = RunIn(folder.path(), {"chart", "--year", "93", "--output", "93.svg"});
  EXPECT_EQ(whole.exit_status, 0);
  const PlainRun to_output = RunIn(folder.path(), {"chart", "--year", "93", "--output", "-"});
  EXPECT_EQ(to_output.exit_status, 0);
  EXPECT_EQ(to_output.standard_output, Contents(chart));
  EXPECT_TRUE(to_output.standard_output.ends_with("</svg>\n"));
  // No file called "-" has appeared: the dash was taken as standard output.
  EXPECT_EQ(Names(folder.path()), (std::vector<std::string>{"93.svg", "weather.dat"}));
}

// A reader gone away ends a command quietly, as the broken pipe's signal
// does, even when the parent left that signal ignored.
TEST(ClimateEndToEnd, AClosedPipeEndsACommandQuietly) {
  // An ignored signal stays ignored across exec, so after the trap the program starts with SIGPIPE
  // ignored and must restore the default itself, or it would report a write error.
  const DiaryFolder folder(kDiary);
  for (const char* command : {"export", "summary", "--help"}) {
    SCOPED_TRACE(command);
    // The second's sleep lets "true" exit first, so the pipe has no reader by the time the program
    // writes. The status goes to standard error because standard output is that same broken pipe.
    const PlainRun run = RunInShell(std::string("trap '' PIPE; (sleep 1; \"$0\" ") + command +
                                        "; echo \"status $?\" >&2) | true",
                                    folder.path());
    // This is the status of "true", the last command of the pipeline, not the program's.
    EXPECT_EQ(run.exit_status, 0);
    // 141 is 128 + 13, the shell's way of reporting death by SIGPIPE. Nothing else on standard
    // error means the program itself stayed silent.
    EXPECT_EQ(run.standard_error, "status 141\n");
  }
}

TEST(ClimateEndToEnd, AnOutputThatCannotBeWrittenIsAFailure) {
  // Output this short may sit in a buffer until the very end, so the program has to check the
  // final flush too, or it would exit with 0 after losing everything.
  const DiaryFolder folder(kDiary);
  for (const char* command : {"summary", "export"}) {
    SCOPED_TRACE(command);
    const PlainRun run = RunWithoutTerminal({command}, "/dev/full", kPatience, folder.path());
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.standard_error, "nimbrel: write error: No space left on device\n");
  }
}

TEST(ClimateEndToEnd, EachCommandHasItsHelp) {
  // Help may be asked for before or after the command's name, in its long or short form, and needs
  // no diary: these runs have no folder of their own.
  for (const char* command : {"summary", "export", "chart"}) {
    SCOPED_TRACE(command);
    for (const std::vector<std::string>& words : {std::vector<std::string>{command, "--help"},
                                                  {command, "-h"},
                                                  {"--help", command},
                                                  {"-h", command}}) {
      const PlainRun run = RunWithoutTerminal(words);
      EXPECT_EQ(run.exit_status, 0);
      EXPECT_TRUE(run.standard_output.starts_with(std::string("Usage: nimbrel ") + command));
      EXPECT_NE(run.standard_output.find("Example: nimbrel "), std::string::npos);
    }
  }
}

// Metric units through the program, and a chart of a year the diary does
// not hold: said on standard error, and no file.
TEST(ClimateEndToEnd, MetricUnitsAndAYearWithNoDay) {
  const DiaryFolder folder(kDiary);
  const PlainRun json = RunIn(folder.path(), {"summary", "--units", "metric", "--format", "json"});
  EXPECT_EQ(json.exit_status, 0);
  EXPECT_NE(json.standard_output.find("\"units\": \"metric\""), std::string::npos);
  // 0.40 inches are 10.16 mm, rounded to 10.2.
  EXPECT_NE(json.standard_output.find("\"precip_total\": 10.2,"), std::string::npos)
      << json.standard_output;
  // An empty chart would look like a year without weather, so the command fails and the output
  // file is not made.
  const PlainRun chart = RunIn(folder.path(), {"chart", "--year", "1994", "--output", "94.svg"});
  EXPECT_EQ(chart.exit_status, 1);
  EXPECT_EQ(chart.standard_error, "nimbrel: weather.dat: no day of 1994\n");
  EXPECT_EQ(chart.standard_output, "");
  EXPECT_EQ(Names(folder.path()), (std::vector<std::string>{"weather.dat"}));
}

// The month day by day: a line each calendar day, the later record of a
// date given twice, a day the diary does not hold marked, and the month's
// figures the very ones the summary gives for the month.
TEST(ClimateEndToEnd, TheMonthDayByDay) {
  // December has records for the 25th to the 27th only, so 28 of its 31 lines are marked M. The
  // 26th shows the later record: a mean of (31 + 21) / 2 = 26.0 and 39 heating degree days. The
  // 27th lacks a low, so it has neither a mean nor degree days but keeps its high and
  // precipitation.
  const DiaryFolder folder(kDiary);
  const PlainRun text = RunIn(folder.path(), {"summary", "--by", "day", "--month", "1993-12"});
  EXPECT_EQ(text.exit_status, 0);
  EXPECT_EQ(text.standard_error, "");
  const std::string& out = text.standard_output;
  EXPECT_TRUE(out.starts_with("December 1993 day by day, weather.dat\n")) << out;
  for (const char* row :
       {"\n 24                                       M\n",
        "\n 25 52.0 38.0  45.0   20    0   0.00\n", "\n 26 31.0 21.0  26.0   39    0      T    N\n",
        "\n 27 28.0   --    --   --   --   0.40    Y\n",
        "\n 31                                       M\n",
        "\nHighest 52.0 on day 25, lowest 21.0 on day 26\n",
        "\nPrecipitation 0.40, the most in a day 0.40 on day 27\n",
        "\nDays missing: high 28, low 29, precipitation 28\n"}) {
    EXPECT_NE(out.find(row), std::string::npos) << row << "\n" << out;
  }
  // The same month is asked for in two ways, as 1993-12 and as a month and a year apart.
  const PlainRun json = RunIn(folder.path(), {"summary", "--by=day", "--month=1993-12", "--format",
                                              "json", "--units", "metric"});
  const PlainRun summary = RunIn(folder.path(), {"summary", "--month", "12", "--year", "1993",
                                                 "--format", "json", "--units", "metric"});
  EXPECT_EQ(json.exit_status, 0);
  // Cuts one December entry out of a document, from its opening brace up to the first closing one,
  // which works because such an entry has no object inside it. The search starts at the given key,
  // so earlier entries are not taken by mistake. If nothing is found, substr throws and the test
  // fails instead of comparing two empty strings.
  const auto entry = [](const std::string& document, const std::string& from) {
    const std::size_t start = document.find("{\"year\": 1993, \"month\": 12", document.find(from));
    return document.substr(start, document.find('}', start) - start);
  };
  EXPECT_EQ(entry(json.standard_output, "\"months\""),
            entry(summary.standard_output, "\"months\""));
  // 31 F and 21 F are -0.6 C and -6.1 C. The mean is converted from 26 F and gives -3.3, and 39
  // degree days become 39 x 5 / 9 = 21.7.
  EXPECT_NE(json.standard_output.find(
                "{\"date\": \"1993-12-26\", \"in_diary\": true, \"high\": -0.6, \"low\": -6.1, "
                "\"mean\": -3.3, \"hdd\": 21.7, \"cdd\": 0.0, \"precip\": 0.0, \"trace\": true, "
                "\"snow\": false}"),
            std::string::npos)
      << json.standard_output;
  // A day not in the diary is still listed, with null and not zero or false, so it cannot be taken
  // for a dry day.
  EXPECT_NE(json.standard_output.find("{\"date\": \"1993-12-01\", \"in_diary\": false, \"high\": "
                                      "null, \"low\": null, \"mean\": null, \"hdd\": null, "
                                      "\"cdd\": null, \"precip\": null, \"trace\": null, "
                                      "\"snow\": null}"),
            std::string::npos);
  // The year alone is enough here, since December is its only month with records.
  const PlainRun csv =
      RunIn(folder.path(), {"summary", "--by", "day", "--year", "93", "--format", "csv"});
  EXPECT_EQ(csv.standard_output.substr(0, csv.standard_output.find("\r\n1993-12-02")),
            "date,in_diary,high,low,mean,hdd,cdd,precip,trace,snow\r\n1993-12-01,0,,,,,,,,");
  // A dry day says nothing of snow; a day of precipitation says yes or no.
  EXPECT_NE(csv.standard_output.find("\r\n1993-12-25,1,52.0,38.0,45.0,20.0,0.0,0.00,0,\r\n"),
            std::string::npos)
      << csv.standard_output;
  // With no low, the low, mean and both degree day columns are empty, while the snow column holds
  // 1 for the day's yes.
  EXPECT_NE(csv.standard_output.find("\r\n1993-12-27,1,28.0,,,,,0.40,0,1\r\n1993-12-28,0,"),
            std::string::npos);
  // The list runs to the month's last calendar day, past the last record.
  EXPECT_TRUE(csv.standard_output.ends_with("\r\n1993-12-31,0,,,,,,,,\r\n"));
  // The year may be repeated beside a full month, but a contradiction is refused rather than
  // settled in favour of one of them.
  const PlainRun clash =
      RunIn(folder.path(), {"summary", "--by", "day", "--month", "1993-12", "--year", "1994"});
  EXPECT_EQ(clash.exit_status, 2);
  EXPECT_TRUE(
      clash.standard_error.starts_with("nimbrel: --month and --year name different years\n"));
}

std::string FileText(const std::string& path) {
  // Read as binary, so the carriage returns are part of what the tests compare.
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The station file beside the diary: filled by an import where it has no
// value, set by hand, and named by every report, the chart and the JSON.
TEST(ClimateEndToEnd, TheStationNamedBesideTheDiary) {
  // This folder starts without a weather.dat; the import further down makes it. Both rows of the
  // source repeat the same station.
  const DiaryFolder folder(
      "STATION,NAME,LATITUDE,LONGITUDE,ELEVATION,DATE,TMAX,TMIN,PRCP\n"
      "USW00023185,\"RENO AIRPORT, NV US\",39.4839,-119.7711,1344.2,2012-01-01,55,29,0.00\n"
      "USW00023185,\"RENO AIRPORT, NV US\",39.4839,-119.7711,1344.2,2012-01-02,56,36,0.43\n",
      "station.csv");
  // Asking for a station before anything is noted is no error: the fields show as dashes.
  const PlainRun shown_empty = RunIn(folder.path(), {"station"});
  EXPECT_EQ(shown_empty.exit_status, 0);
  EXPECT_NE(shown_empty.standard_output.find("\nName          --\n"), std::string::npos)
      << shown_empty.standard_output;
  // The name is set before the import, so that the import meets one field that has a value and
  // four that have none.
  EXPECT_EQ(RunIn(folder.path(), {"station", "--name", "Reno, NV"}).exit_status, 0);
  const PlainRun imported = RunIn(folder.path(), {"import", "station.csv"});
  EXPECT_EQ(imported.exit_status, 0);
  // The message leaves out the name, because the value set by hand was kept and not replaced by
  // "RENO AIRPORT, NV US".
  EXPECT_NE(imported.standard_error.find(
                "nimbrel: weather.stn: the station's id, latitude, longitude, elevation noted "
                "from station.csv\n"),
            std::string::npos)
      << imported.standard_error;
  // The values are stored as the source wrote them, without rounding.
  EXPECT_EQ(FileText(folder.path() + "/weather.stn"),
            "\"name\",\"Reno, NV\"\r\n\"id\",\"USW00023185\"\r\n\"latitude\",\"39.4839\"\r\n"
            "\"longitude\",\"-119.7711\"\r\n\"elevation\",\"1344.2\"\r\n");
  // By now no field is empty, so nothing is noted and the message does not come again. --replace
  // does not extend to the station's values, or the name set by hand would have been lost and
  // reported.
  const PlainRun again = RunIn(folder.path(), {"import", "station.csv", "--replace"});
  EXPECT_EQ(again.standard_error.find("weather.stn"), std::string::npos) << again.standard_error;

  // The station's name takes the place of the diary's file name in the titles.
  EXPECT_TRUE(RunIn(folder.path(), {"summary"})
                  .standard_output.starts_with("Climate summary for 2012, Reno, NV\n"));
  EXPECT_TRUE(RunIn(folder.path(), {"summary", "--by", "day"})
                  .standard_output.starts_with("January 2012 day by day, Reno, NV\n"));
  EXPECT_NE(RunIn(folder.path(), {"chart", "--year", "2012"})
                .standard_output.find(">Weather diary, 2012: Reno, NV<"),
            std::string::npos);
  // The position and elevation are JSON numbers, the name and identifier strings.
  EXPECT_NE(RunIn(folder.path(), {"summary", "--format", "json"})
                .standard_output.find("\n  \"station\": {\"name\": \"Reno, NV\", \"id\": "
                                      "\"USW00023185\", \"latitude\": 39.4839, \"longitude\": "
                                      "-119.7711, \"elevation\": 1344.2},\n"),
            std::string::npos);

  // A name edited away by hand: the identifier names the station then.
  std::ofstream(folder.path() + "/weather.stn", std::ios::app | std::ios::binary)
      << "\"name\",\"\"\r\n";
  // The last entry of a key counts even when it is empty, so the appended line clears the name
  // although the first "Reno, NV" is still in the file. The title then falls back to the
  // identifier, not to the file name.
  EXPECT_TRUE(RunIn(folder.path(), {"summary"})
                  .standard_output.starts_with("Climate summary for 2012, USW00023185\n"));
  // The allowed range is part of the message, and the value is refused as a usage error.
  const PlainRun refused = RunIn(folder.path(), {"station", "--latitude", "91"});
  EXPECT_EQ(refused.exit_status, 2);
  EXPECT_TRUE(refused.standard_error.starts_with(
      "nimbrel: not a latitude from -90 to 90: '91'\nUsage: nimbrel station"));
  // Values stand between double quotes in the file, so one that holds a quote is refused.
  const PlainRun quoted = RunIn(folder.path(), {"station", "--name", "say \"hi\""});
  EXPECT_EQ(quoted.exit_status, 2);
}

// A diary named as a station file would be its own: an import adds only
// days to it, and the station command refuses to set its fields there.
TEST(ClimateEndToEnd, ADiaryWithAStationFilesNameTakesNoStationEntry) {
  // The source carries a station name and identifier that an import would normally note in a
  // station file.
  const DiaryFolder folder(
      "STATION,NAME,DATE,TMAX,TMIN,PRCP\n"
      "USW00023185,\"RENO AIRPORT, NV US\",2012-01-01,55,29,0.00\n",
      "station.csv");
  const std::string diary = Line(R"("12","31","11","-----","moot","moot","50","20","0.0","---")");
  // For W.STN the station file would have the same name but for its case, so writing one could
  // append station entries to the diary's own records.
  std::ofstream(folder.path() + "/W.STN", std::ios::binary) << diary;
  const PlainRun imported = RunIn(folder.path(), {"import", "station.csv", "--file", "W.STN"});
  EXPECT_EQ(imported.exit_status, 0) << imported.standard_error;
  // One day is added after the old record and nothing else: no name or identifier line. Readings
  // the source lacks get the diary's placeholders.
  const std::string imported_diary =
      diary + Line(R"("1","1","12","-----","moot","moot","55","29","0.0","---")");
  EXPECT_EQ(FileText(folder.path() + "/W.STN"), imported_diary);
  const PlainRun set = RunIn(folder.path(), {"station", "--name", "Reno", "--file", "W.STN"});
  // An import can do without the station's details and succeeds, but here setting them is the
  // whole request, so it fails with a usage error.
  EXPECT_EQ(set.exit_status, 2);
  EXPECT_TRUE(set.standard_error.starts_with(
      "nimbrel: 'W.STN' has a station file's name, so no station file beside it\n"))
      << set.standard_error;
  EXPECT_EQ(FileText(folder.path() + "/W.STN"), imported_diary);
}

// Four Julys, each a month of the same day: 2014 the warmest, 2013 the
// wettest, a high of 95 first on 2012-07-15 and on every day of 2014.
std::string FourJulys() {
  // The means and totals that the tests rely on: 2012 has a mean high of (30 x 90 + 95) / 31 =
  // 90.16, a mean of 80.1 and 3.10 inches; 2013 a mean of 75.0 and 6.20; 2014 a mean of 83.0 and
  // 1.55; 2015 a mean of 79.0 and 4.65.
  struct July {
    const char* year;
    const char* high;
    const char* low;
    const char* precip;
  };
  const July julys[] = {{"2012", "90", "70", "0.10"},
                        {"2013", "85", "65", "0.20"},
                        {"2014", "95", "71", "0.05"},
                        {"2015", "88", "70", "0.15"}};
  std::string diary;
  for (const July& july : julys) {
    for (int day = 1; day <= 31; ++day) {
      // One day of 95 in 2012 ties with the whole of July 2014 and comes before it, which lets a
      // test see that the first date is given.
      const bool hot = std::string(july.year) == "2012" && day == 15;
      diary += Line(std::string("\"7\",\"") + std::to_string(day) + "\",\"" + july.year +
                    "\",\"30.00\",\"moot\",\"moot\",\"" + (hot ? "95" : july.high) + "\",\"" +
                    july.low + "\",\"" + july.precip + "\",\" N\"");
    }
  }
  return diary;
}

// The records of several years: ties give the first date and how many
// share it, and the latest year's month stands among the same months.
TEST(ClimateEndToEnd, RecordsWithTiesAndTheLatestYearAmongTheYears) {
  // The high of 95 falls on one day of 2012 and 31 of 2014, hence "and 31 more". By mean the years
  // run 2013, 2015, 2012, 2014 from the coldest, which makes 2015 the second coldest, with 2013
  // the last year colder. By precipitation 2015 is second to 2013 in the same way. January has no
  // records and shows dashes.
  const DiaryFolder folder(FourJulys());
  const PlainRun text = RunIn(folder.path(), {"records"});
  EXPECT_EQ(text.exit_status, 0);
  EXPECT_EQ(text.standard_error, "");
  const std::string& out = text.standard_output;
  for (const char* line :
       {"\nAll time\n  Highest high  95.0 \u00b0F 2012-07-15 and 31 more\n",
        "\n  Lowest high   85.0 \u00b0F 2013-07-01 and 30 more\n",
        "\n  Wettest day   0.20 in 2013-07-01 and 30 more\n", "\n  Wettest month 6.20 in 2013-07\n",
        "\n  Driest month  1.55 in 2014-07\n", "\n  Warmest month 83.0 \u00b0F 2014-07\n",
        "\nJanuary\n  Highest high  --\n",
        "\nJuly 2015 among the years\n"
        "  mean 79.0 \u00b0F: the 2nd coldest July of 4, the coldest since 2013\n"
        "  precipitation 4.65 in: the 2nd wettest July of 4, the wettest since "
        "2013\n"}) {
    EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
  }
  // Naming a year and a month leaves out the record lists and places that July alone. All four
  // years are ranked, 2015 included, though it comes later.
  const PlainRun earlier = RunIn(folder.path(), {"records", "--year", "2014", "--month", "jul"});
  EXPECT_EQ(earlier.standard_output.find("All time"), std::string::npos);
  EXPECT_NE(earlier.standard_output.find(
                "  mean 83.0 \u00b0F: the warmest July of 4, the warmest since the diary began\n"),
            std::string::npos)
      << earlier.standard_output;
  const PlainRun json = RunIn(folder.path(), {"records", "--format", "json", "--units", "metric"});
  // In the text the others sharing the record are counted, 31; here the first date is included, so
  // the number is 32.
  EXPECT_NE(json.standard_output.find("\"all_time\": {\"high_max\": {\"value\": 35.0, \"date\": "
                                      "\"2012-07-15\", \"sharing\": 32}, "),
            std::string::npos)
      << json.standard_output;
  // The places are counted from both ends: third warmest of 4 is second coldest. The figures are
  // 79.0 F as 26.1 C and 4.65 inches as 118.1 mm.
  EXPECT_NE(json.standard_output.find(
                "{\"month\": 7, \"mean\": 26.1, \"mean_years\": 4, \"warmest_place\": 3, "
                "\"coldest_place\": 2, \"warmer_since\": 2014, \"colder_since\": 2013, "
                "\"precip_total\": 118.1, \"precip_total_years\": 4, \"wettest_place\": 2, "
                "\"driest_place\": 3, \"wetter_since\": 2013, \"drier_since\": 2014}"),
            std::string::npos);
  // With a month given, the first row after the heading is already July's, so no all-time rows
  // come before it.
  const PlainRun csv = RunIn(folder.path(), {"records", "--format", "csv", "--month", "7"});
  EXPECT_TRUE(csv.standard_output.starts_with(
      "period,record,value,date,sharing\r\n7,high_max,95.0,2012-07-15,32\r\n"))
      << csv.standard_output;
}

// Degree days as the weather service counts them: each day's mean rounded
// to a whole degree, a half upward, before it is taken from 65.
TEST(ClimateEndToEnd, DegreeDaysFromTheMeanInWholeDegrees) {
  // The means are 64.5, 65.5 and -0.5, each on a half so that rounding matters. Exactly, heating
  // is 0.5 + 65.5 = 66.0 and cooling 0.5. In whole degrees the means become 65, 66 and 0, so
  // heating is 65.0 and cooling 1.0. The last one tells rounding upward from rounding away from
  // zero, which would give -1 and 66.
  const DiaryFolder folder(Line(R"("1","1","2020","","","","70","59","0","")") +
                           Line(R"("1","2","2020","","","","71","60","0","")") +
                           Line(R"("1","3","2020","","","","0","-1","0","")"));
  struct Case {
    const char* rule;
    const char* figures;
  };
  for (const Case& c : {Case{"exact", "\"hdd\": 66.0, \"cdd\": 0.5,"},
                        Case{"nws", "\"hdd\": 65.0, \"cdd\": 1.0,"}}) {
    SCOPED_TRACE(c.rule);
    const PlainRun run =
        RunIn(folder.path(), {"summary", "--format", "json", "--degree-days", c.rule});
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_NE(run.standard_output.find(c.figures), std::string::npos) << run.standard_output;
    // The JSON names the rule only when it is not the exact one.
    EXPECT_EQ(run.standard_output.find("\n  \"degree_days\": \"nws\",\n") != std::string::npos,
              std::string(c.rule) == "nws");
  }
  const PlainRun days =
      RunIn(folder.path(), {"summary", "--by", "day", "--format", "csv", "--degree-days", "nws"});
  // The mean is still printed as 64.5; the rounding enters into the degree days alone, which are
  // 0.0 and not 0.5.
  EXPECT_NE(days.standard_output.find("\r\n2020-01-01,1,70.0,59.0,64.5,0.0,0.0,"),
            std::string::npos)
      << days.standard_output;
  EXPECT_NE(days.standard_output.find("\r\n2020-01-03,1,0.0,-1.0,-0.5,65.0,0.0,"),
            std::string::npos);
  EXPECT_EQ(RunIn(folder.path(), {"summary", "--degree-days", "noaa"}).exit_status, 2);
}

// Normals from the diary's own years, limited to some of them, and from
// the monthly normals NCEI publishes; the departures in every output.
TEST(ClimateEndToEnd, NormalsFromTheDiaryAndFromAPublishedFile) {
  // The year limits what is reported, not what the normals are drawn from: 2015 is compared with
  // 2012 and 2013, neither of which is in the output.
  const DiaryFolder folder(FourJulys());
  const PlainRun json =
      RunIn(folder.path(), {"summary", "--year", "2015", "--format", "json", "--normals", "diary",
                            "--normals-years", "2012-2013"});
  EXPECT_EQ(json.exit_status, 0) << json.standard_error;
  const std::string& document = json.standard_output;
  EXPECT_NE(document.find("\n  \"normals\": {\"source\": \"diary\", \"station\": null, \"years\": "
                          "\"2012-2013\"},\n"),
            std::string::npos)
      << document;
  // The normal of 2012 and 2013: highs of 90.16 and 85, precipitation of
  // 3.10 and 6.20 inches.
  EXPECT_NE(document.find("\"high_mean_normal\": 87.6, \"high_mean_departure\": 0.4, "),
            std::string::npos);
  EXPECT_NE(document.find("\"precip_total_normal\": 4.65, \"precip_total_departure\": 0.00, "
                          "\"precip_total_percent\": 100, "),
            std::string::npos);
  EXPECT_EQ(document.find("\"year\": 2014"), std::string::npos);
  const PlainRun csv = RunIn(folder.path(), {"summary", "--year", "2015", "--format", "csv",
                                             "--normals", "diary", "--normals-years", "2012-2013"});
  EXPECT_NE(csv.standard_output.find(",cdd_normal,cdd_departure,normals_source,normals_years\r\n"
                                     "2015,7,"),
            std::string::npos)
      << csv.standard_output;
  // The source and its years close each row, so a table on its own still tells what it was
  // compared with.
  EXPECT_TRUE(csv.standard_output.ends_with(",diary,2012-2013\r\n"));

  std::ofstream(folder.path() + "/normals.csv", std::ios::binary)
      << "\"STATION\",\"DATE\",\"MLY-TMAX-NORMAL\",\"MLY-TMIN-NORMAL\",\"MLY-TAVG-NORMAL\","
         "\"MLY-PRCP-NORMAL\",\"MLY-HTDD-NORMAL\",\"MLY-CLDD-NORMAL\",\"MLY-SNOW-NORMAL\"\n"
         "\"USW00023185\",\"07\",\"92.0\",\"58.9\",\"75.5\",\"0.24\",\"-7777\",\"334\",\"0.0\"\n"
         "\"USW00094290\",\"07\",\"76.1\",\"55.9\",\"66.0\",\"0.60\",\"18\",\"57\",\"0.0\"\n";
  // The program does not pick the first station by itself: it lists the identifiers and names the
  // option that settles it. The status is 1, since the words were right and the file's contents
  // raised the question.
  const PlainRun several = RunIn(folder.path(), {"summary", "--normals", "normals.csv"});
  EXPECT_EQ(several.exit_status, 1);
  EXPECT_EQ(several.standard_error,
            "nimbrel: normals.csv: normals of 2 stations (USW00023185, USW00094290); choose one "
            "with --station\n");
  const PlainRun text = RunIn(folder.path(), {"summary", "--year", "2015", "--normals",
                                              "normals.csv", "--station", "USW00094290"});
  EXPECT_EQ(text.exit_status, 0) << text.standard_error;
  EXPECT_NE(text.standard_output.find("\nDepartures from normal (normals.csv 1991-2020)\n"),
            std::string::npos)
      << text.standard_output;
  // July 2015 less the chosen station's normals: 88 - 76.1 = 11.9, 70 - 55.9 = 14.1, 79 - 66.0 =
  // 13.0 and 4.65 - 0.60 = 4.05, which is 775 percent. Heating is 0 - 18, and cooling 31 x 14 =
  // 434 less 57, or 377.
  EXPECT_NE(text.standard_output.find("\nJul  11.9 14.1  13.0   4.05    775  -18  377\n"),
            std::string::npos)
      << text.standard_output;
  const PlainRun days =
      RunIn(folder.path(), {"summary", "--by", "day", "--month", "2015-07", "--normals",
                            "normals.csv", "--station", "USW00023185"});
  // With normals a day's line gains a column after the mean, its departure from the month's normal
  // mean: 79.0 - 75.5 = 3.5.
  EXPECT_NE(days.standard_output.find("\n  1 88.0 70.0  79.0 3.5    0   14   0.15    N\n"),
            std::string::npos)
      << days.standard_output;
  // The heating normal of -7777 in the file counts as 0, so the departure is 0 and not in the
  // thousands. Precipitation is 4.65 / 0.24, or 1938 percent, and cooling 434 - 334 = 100.
  EXPECT_NE(days.standard_output.find("\nMean high -4.0, mean low 11.1, mean 3.5\n"
                                      "Precipitation 4.41 (1938% of normal), heating dd 0, "
                                      "cooling dd 100\n"),
            std::string::npos);
  // Years for the normals mean nothing unless normals are asked for, so this is a usage error.
  const PlainRun without = RunIn(folder.path(), {"summary", "--normals-years", "2012-2013"});
  EXPECT_EQ(without.exit_status, 2);
}

}  // namespace
}  // namespace nimbrel::e2e
