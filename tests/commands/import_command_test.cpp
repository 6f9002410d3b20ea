// An import that fails at any step of its append leaves the diary byte for
// byte as it was, torn writes and end marks included.
#include "commands/import_command.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "common/exit_status.h"
#include "support/memory_command_host.h"

namespace nimbrel {
namespace {

using testing::FileOp;
using testing::MemoryCommandHost;

// Every day to the 28th of each month from 1970 on, for `years` years.
std::string ManyDays(int years) {
  // The header names the four columns the import reads. Each row after it is 21 bytes, such as
  // "1970-01-01,50,40,0.1" and its newline, so one year gives 12 * 28 = 336 rows.
  std::string days = "date,high,low,precip\n";
  for (int year = 1970; year < 1970 + years; ++year) {
    for (int month = 1; month <= 12; ++month) {
      // Stopping at 28 keeps every date real in every month and year, leap or not, so the tests
      // can expect exact counts: 336 days for one year, 672 for two.
      for (int day = 1; day <= 28; ++day) {
        // Adding 100 and dropping the first digit pads to two places: month 7 becomes "107", then
        // "07".
        days += std::to_string(year) + "-" + std::to_string(100 + month).substr(1) + "-" +
                std::to_string(100 + day).substr(1) + ",50,40,0.1\n";
      }
    }
  }
  return days;
}

// One whole record ended by CR LF, then the end mark 0x1A as the last byte. The tests rely on that
// order: cutting one byte off the end leaves just the record.
const std::string kDiary =
    "\"12\",\"29\",\"93\",\"30.12\",\"45\",\"40\",\"52\",\"38\",\"0.0\",\"---\"\r\n\x1a";

// Only the input is named, so the import adds to the default diary, weather.dat, which is the name
// the tests put, fail and read back.
int Import(MemoryCommandHost& host) {
  const std::string_view arguments[] = {"days.csv"};
  return RunImport(arguments, host);
}

TEST(ImportCommand, AFailureAtAnyStepOfTheAppendLeavesTheDiaryAsItWas) {
  // One row for each step of the append, with the errno that step is made to fail with. The errno
  // also decides the message expected below, except for the lock.
  const struct {
    FileOp op;
    int errno_value;
  } cases[] = {
      {FileOp::kLock, EWOULDBLOCK},
      {FileOp::kSize, EIO},
      {FileOp::kWrite, ENOSPC},
      {FileOp::kSync, EIO},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.op));
    MemoryCommandHost host;
    host.files.Put("days.csv", ManyDays(1));
    host.files.Put("weather.dat", kDiary);
    // The 336 new records take at least 57 bytes each, over 19,000 in all, so a write torn at 1000
    // bytes ends inside a record and must be undone.
    host.files.SetTornWriteBytes(1000);
    host.files.FailOn("weather.dat", c.op, c.errno_value);
    EXPECT_EQ(Import(host), kFileStatus);
    // A lock held elsewhere has its own wording. The other steps report the system's text for
    // their errno, taken from strerror here so that the two sides agree on any platform.
    EXPECT_EQ(host.error,
              "nimbrel: weather.dat: " +
                  std::string(c.op == FileOp::kLock ? "another program holds the diary's lock"
                                                    : std::strerror(c.errno_value)) +
                  "\n");
    // The whole file is compared, so a rollback that cut the torn bytes but did not put the end
    // mark back would fail here.
    EXPECT_EQ(host.files.Get("weather.dat"), kDiary);
    EXPECT_EQ(host.files.locks_held(), 0);
  }
}

TEST(ImportCommand, ADiaryTheImportCreatedGoesAgainWithTheFailedDays) {
  MemoryCommandHost host;
  host.files.Put("days.csv", ManyDays(1));
  // No weather.dat is put first, so the import has to create it before this write fails.
  host.files.FailOn("weather.dat", FileOp::kWrite, ENOSPC);
  EXPECT_EQ(Import(host), kFileStatus);
  // The file must be gone, not merely empty: there was no diary before the import, so there must
  // be none after it.
  EXPECT_FALSE(host.files.Has("weather.dat"));
}

TEST(ImportCommand, AWholeImportGoesOverTheEndMarkAndIsNotRepeated) {
  MemoryCommandHost host;
  host.files.Put("days.csv", ManyDays(2));
  host.files.Put("weather.dat", kDiary);
  ASSERT_EQ(Import(host), kDoneStatus);
  const std::string after = host.files.Get("weather.dat");
  // The first new record must start where the end mark stood, straight after the old record's CR
  // LF. It is 1 January 1970, with placeholders in the fields the input has no column for.
  EXPECT_TRUE(after.starts_with(kDiary.substr(0, kDiary.size() - 1) +
                                "\"1\",\"1\",\"70\",\"-----\",\"moot\",\"moot\",\"50\",\"40\","
                                "\"0.1\",\" N\"\r\n"));
  // The mark may neither stay in the middle of the file, ahead of the new records, nor be written
  // again at the end.
  EXPECT_EQ(after.find('\x1a'), std::string::npos);
  EXPECT_EQ(host.error,
            "nimbrel: imported 672 days (0 already in the diary, 0 dropped by quality flag, 0 "
            "rows unread, 0 given twice, 0 on days that do not exist) into weather.dat\n");
  // The messages are compared whole, so the first run's line has to go before the second run.
  host.error.clear();
  ASSERT_EQ(Import(host), kDoneStatus);
  EXPECT_EQ(host.files.Get("weather.dat"), after);
  EXPECT_EQ(host.error,
            "nimbrel: imported 0 days (672 already in the diary, 0 dropped by quality flag, 0 "
            "rows unread, 0 given twice, 0 on days that do not exist) into weather.dat\n");
}

TEST(ImportCommand, AnInputThatFailsPartWayWritesNothing) {
  MemoryCommandHost host;
  // 40 years are 13,440 rows, about 282,000 bytes.
  host.files.Put("days.csv", ManyDays(40));  // more than one block of the input
  host.files.FailOn("days.csv", FileOp::kRead, EIO, 2);
  EXPECT_EQ(Import(host), kFileStatus);
  EXPECT_EQ(host.error, "nimbrel: days.csv: Input/output error\n");
  EXPECT_FALSE(host.files.Has("weather.dat"));
}

TEST(ImportParse, WordsBecomeTheRequestOrTheMisuse) {
  const auto parsed = import_command::Parse(std::vector<std::string_view>{
      "days.csv", "--station", "USC00000001", "--map", "high=Tx", "--replace", "--dry-run",
      "--year-digits", "4", "--file", "old.dat"});
  // An assertion that stops the test, since std::get on the other alternative would throw.
  ASSERT_TRUE(std::holds_alternative<import_command::Request>(parsed));
  const auto& request = std::get<import_command::Request>(parsed);
  EXPECT_EQ(request.input, "days.csv");
  EXPECT_EQ(request.file, "old.dat");
  EXPECT_EQ(request.choices.station, "USC00000001");
  ASSERT_EQ(request.choices.reader.maps.size(), 1u);
  EXPECT_EQ(request.choices.reader.maps[0].second, "Tx");
  EXPECT_TRUE(request.replace && request.dry_run);
  EXPECT_EQ(request.digits, YearDigits::kFour);
  // Each misuse is matched by its full text. An empty column after "high=" is refused as much as a
  // missing "=" would be, and "-" is refused as the diary because the import has to write to it.
  const struct {
    std::vector<std::string_view> words;
    std::string_view why;
  } misuses[] = {
      {{}, "import needs a FILE"},
      {{"a", "b"}, "unexpected argument 'b'"},
      {{"a", "--format", "xml"}, "not a choice of --format: 'xml'"},
      {{"a", "--map", "high="}, "not a FIELD=COLUMN of --map: 'high='"},
      {{"a", "--file", "-"}, "the diary to add to cannot be standard input"},
  };
  for (const auto& c : misuses) {
    const auto misuse = import_command::Parse(c.words);
    ASSERT_TRUE(std::holds_alternative<Misuse>(misuse)) << c.why;
    EXPECT_EQ(std::get<Misuse>(misuse).why, c.why);
  }
}

}  // namespace
}  // namespace nimbrel
