/*
 * Exercises the diary file from both ends: DiaryAppender adds a day to whatever bytes the file
 * holds, and ListingReader takes the days out again, ten fields to a record. A test puts raw bytes
 * into MemoryFiles, arranges a failure where one is wanted, calls Write or Next, and compares the
 * bytes or records that result. Errors are collected in RecordingFaults and reach the caller as
 * ReturnToMainMenu. The stored lines expected come from StoredLine, which builds them
 * independently of RecordLine, so a mistake in the writer does not change the expectation with it.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

#include "console/error_codes.h"
#include "diary/diary_appender.h"
#include "diary/diary_samples.h"
#include "diary/listing_reader.h"
#include "diary_file/record_line.h"
#include "support/memory_files.h"
#include "support/recording_faults.h"

namespace nimbrel {
namespace {

using testing::Day;
using testing::FieldsOf;
using testing::FileOp;
using testing::kChristmas;
using testing::kSnowyDay;
using testing::MemoryFiles;
using testing::RecordingFaults;
using testing::StoredLine;

const std::string kName(kDiaryFileName);

TEST(RecordLine, TenQuotedFieldsJoinedByCommasThenCrLf) {
  const std::string line = RecordLine(Day(kChristmas));
  EXPECT_EQ(line, "\"12\",\"25\",\"93\",\"30.12\",\"45\",\"40\",\"52\",\"38\",\"0.0\",\"---\"\r\n");
  // The ten texts hold 25 characters, their quotes add 20 and the commas 9, which gives 54; CR LF
  // adds the last 2.
  EXPECT_EQ(line.size(), 54u + 2u);
  // A comma inside a field needs no escape because the quotes enclose it, and an empty field still
  // gets its pair of quotes, so the record keeps its ten fields.
  EXPECT_EQ(RecordLine(Day({"12,13", "", "", "", "", "", "", "", "", ""})),
            "\"12,13\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
}

// --- Appending ------------------------------------------------------------

struct AppendCase {
  const char* name;
  std::optional<std::string> before;  // none: no file yet
  std::string after;                  // once kChristmas was added
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failure messages, in place of a dump of the struct's bytes.
void PrintTo(const AppendCase& c, std::ostream* os) {
  *os << c.name;
}

class Appending : public ::testing::TestWithParam<AppendCase> {};

// Records are told apart by counting fields, not lines. A comma after the tenth field therefore
// already ends the record and the day follows it directly, while a lone CR at the end is completed
// to CR LF by one added byte.
TEST_P(Appending, DayGoesWhereTheFileEnds) {
  const AppendCase& c = GetParam();
  MemoryFiles files;
  // Without a value the file is left absent, which is a different start from an empty file: the
  // appender has to create it.
  if (c.before) files.Put(kName, *c.before);
  RecordingFaults faults;
  DiaryAppender diary(files, faults);
  diary.Write(Day(kChristmas));
  EXPECT_EQ(files.Get(kName), c.after);
  // Completing a damaged ending is part of normal work, so none of these cases may report an
  // error.
  EXPECT_TRUE(faults.raised.empty());
}

// kDay is the line the tests add first, and kOld the one that usually stands in the file before.
// Their texts differ, so a lost or swapped line shows in the comparison.
const std::string kDay = StoredLine(kChristmas);
// The line ends in quote, blank, Y, quote, CR, LF, and the cases below cut it by that count:
// dropping 2 bytes takes the line end, 3 the closing quote too, 4 also the Y, and 6 the whole last
// field, leaving the comma before it.
const std::string kOld = StoredLine(kSnowyDay);
// The line of 200 blanks makes the file longer than the 128 bytes that matter for finding an end
// mark, so in those cases the distance from the end decides and not the start of the file.
const std::string kLongOld = kOld + std::string(200, ' ') + "\r\n";
// What pads an end mark: blanks, line ends, NUL bytes and more marks.
const std::string kPadding = std::string(" \r\n\0\x1A", 5) + std::string(123, '\0');
// The empty fields that complete a record cut short after one or two fields.
const std::string kNineEmpty = "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
// Dropping three characters, two quotes and a comma, turns nine empty fields into eight.
const std::string kEightEmpty = kNineEmpty.substr(3);

// An end mark with nothing but padding behind it is overwritten if it lies within the last 128
// bytes: with 127 bytes behind it the mark is found, with 128 it is not, and the day starts on a
// new line after the padding. A last record short of ten fields is filled up with empty ones, or
// the new day's fields would slide into it: after two fields come eight more. A quote left open is
// closed first, and a tenth field without a line end gets one.
INSTANTIATE_TEST_SUITE_P(
    DiaryFile, Appending,
    ::testing::Values(
        AppendCase{"MissingFileIsCreated", std::nullopt, kDay}, AppendCase{"EmptyFile", "", kDay},
        AppendCase{"AfterTheLastLine", kOld, kOld + kDay},
        AppendCase{"CtrlZOverwritten", kOld + "\x1A", kOld + kDay},
        AppendCase{"FirstOfPaddingCtrlZs", kOld + std::string(100, '\x1A'), kOld + kDay},
        AppendCase{"CtrlZThatTextFollowsStays", kOld + "\x1A" + "junk\r\n",
                   kOld + "\x1A" + "junk\r\n" + kNineEmpty + kDay},
        AppendCase{"CtrlZThatDaysFollowStays", kOld + "\x1A" + kOld, kOld + "\x1A" + kOld + kDay},
        AppendCase{"CtrlZAloneInTheFile", "\x1A", kDay},
        AppendCase{"CtrlZOnTheLast128thByte", kLongOld + "\x1A" + kPadding.substr(0, 127),
                   kLongOld + kDay},
        AppendCase{"CtrlZOutOfReach", kLongOld + "\x1A" + kPadding,
                   kLongOld + "\x1A" + kPadding + "\r\n" + kDay},
        AppendCase{"CtrlZInsideTheLastField", kOld.substr(0, kOld.size() - 4) + "\x1A\"\r\n",
                   kOld.substr(0, kOld.size() - 4) + "\x1A\"\r\n" + kDay},
        AppendCase{"CtrlZWhereTheLastFieldStarts", kOld.substr(0, kOld.size() - 6) + "\x1A",
                   kOld.substr(0, kOld.size() - 6) + "\x1A\r\n" + kDay},
        AppendCase{"BlankLinesAtTheEnd", kOld + "\r\n \r\r\n", kOld + "\r\n \r\r\n" + kDay},
        AppendCase{"CutShortAfterAComma", kOld + "\"1\",\"2\",",
                   kOld + "\"1\",\"2\"," + kEightEmpty + kDay},
        AppendCase{"CutShortAfterAField", kOld + "\"1\",\"2\"",
                   kOld + "\"1\",\"2\"," + kEightEmpty + kDay},
        AppendCase{"CutShortAfterABareField", kOld + "1,2 ", kOld + "1,2 ," + kEightEmpty + kDay},
        AppendCase{"CutShortInsideQuotes", kOld + "\"1\",\"2",
                   kOld + "\"1\",\"2\"," + kEightEmpty + kDay},
        AppendCase{"CutShortInTheLastFieldsQuotes", kOld.substr(0, kOld.size() - 3),
                   kOld.substr(0, kOld.size() - 3) + "\"\r\n" + kDay},
        AppendCase{"CutShortByANulTail", kOld + std::string(3, '\0'),
                   kOld + std::string(3, '\0') + "," + kNineEmpty + kDay},
        AppendCase{"LastLineWithoutLineEnd", kOld.substr(0, kOld.size() - 2), kOld + kDay},
        AppendCase{"LastLineEndingInCrAlone", kOld.substr(0, kOld.size() - 1), kOld + kDay},
        AppendCase{"LastLineEndingInLfAlone", kOld.substr(0, kOld.size() - 2) + "\n",
                   kOld.substr(0, kOld.size() - 2) + "\n" + kDay},
        AppendCase{"CtrlZRightAfterTheLastField", kOld.substr(0, kOld.size() - 2) + "\x1A",
                   kOld + kDay},
        AppendCase{"LastFieldEndedByAComma", kOld.substr(0, kOld.size() - 2) + ",",
                   kOld.substr(0, kOld.size() - 2) + "," + kDay}),
    [](const auto& info) { return std::string(info.param.name); });

// The first day takes the place of the end mark and the second goes directly behind the first.
// Both use one open file, which the count of 1 confirms.
TEST(Appending, DaysOfOneVisitFollowEachOther) {
  MemoryFiles files;
  files.Put(kName, kOld + "\x1A");
  RecordingFaults faults;
  DiaryAppender diary(files, faults);
  diary.Write(Day(kChristmas));
  diary.Write(Day(kSnowyDay));
  EXPECT_EQ(files.Get(kName), kOld + kDay + kOld);
  EXPECT_EQ(files.open_count(), 1);
}

// The inner block ends the appender's life while files lives on, so the destructor must have
// closed the file by the time the count is read.
TEST(Appending, FileIsClosedWithTheObject) {
  MemoryFiles files;
  RecordingFaults faults;
  { DiaryAppender diary(files, faults); }
  EXPECT_EQ(files.open_count(), 0);
}

struct FailedWriteCase {
  const char* name;
  std::string before;
  FileOp op;
  int nth;
  // How much of the failing write still reaches the file. The added line is 56 bytes long, so 30
  // tears it near the middle and 0 stores nothing.
  std::size_t torn_bytes;
  int errno_value;
  // The cases expect ENOSPC to be reported as a full disk, EIO as a device error and EROFS as
  // write protection.
  ErrorCode expected_code;
};

void PrintTo(const FailedWriteCase& c, std::ostream* os) {
  *os << c.name;
}

class FailedWrite : public ::testing::TestWithParam<FailedWriteCase> {};

// The day is lost, but the file is exactly as it was before it.
TEST_P(FailedWrite, LeavesTheFileAsItWas) {
  const FailedWriteCase& c = GetParam();
  MemoryFiles files;
  files.Put(kName, c.before);
  RecordingFaults faults;
  DiaryAppender diary(files, faults);
  // Armed after the appender was constructed, so that the failure hits the day's own write,
  // truncation or sync and not the opening.
  files.FailOn(kName, c.op, c.errno_value, c.nth);
  files.SetTornWriteBytes(c.torn_bytes);
  EXPECT_THROW(diary.Write(Day(kChristmas)), ReturnToMainMenu);
  // Torn bytes have to be gone and overwritten marks, blanks or half records back in place, so the
  // appender must still know the bytes it wrote over when the failure comes.
  EXPECT_EQ(files.Get(kName), c.before);
  // Undoing the write must not raise a second fault of its own.
  ASSERT_EQ(faults.raised.size(), 1u);
  EXPECT_EQ(faults.raised[0].first, c.expected_code);
}

// Ninety end marks outlast the 56 byte line: a day that succeeds overwrites 56 of them and has the
// other 34 cut off. A day that fails has to bring all ninety back.
const std::string kPadded = kOld + std::string(90, '\x1A');

// The cases differ in what must be undone. Twenty torn bytes stay inside the marks of kPadded,
// while 40 bytes over two marks also lengthen the file by 38. After a missing line end, one torn
// byte is just the CR. Behind kOld, a mark and 100 blanks make 101 bytes, of which the line covers
// 56, so 45 remain to be truncated, and that step fails. A sync fails when the bytes are already
// in place, and the day still counts as lost.
INSTANTIATE_TEST_SUITE_P(
    DiaryFile, FailedWrite,
    ::testing::Values(
        FailedWriteCase{"NothingWritten", kOld, FileOp::kWrite, 1, 0, ENOSPC, error::kDiskFull},
        FailedWriteCase{"TornHalfLine", kOld, FileOp::kWrite, 1, 30, ENOSPC, error::kDiskFull},
        FailedWriteCase{"TornOverTheCtrlZ", kOld + "\x1A", FileOp::kWrite, 1, 30, EIO,
                        error::kDeviceIo},
        FailedWriteCase{"TornInsidePadding", kPadded, FileOp::kWrite, 1, 20, EIO, error::kDeviceIo},
        FailedWriteCase{"TornPastPadding", kOld + "\x1A\x1A", FileOp::kWrite, 1, 40, ENOSPC,
                        error::kDiskFull},
        FailedWriteCase{"TornAfterMissingLineEnd", kOld.substr(0, kOld.size() - 2), FileOp::kWrite,
                        1, 1, EROFS, error::kWriteProtected},
        FailedWriteCase{"TrimmingAfterTheCtrlZFails", kOld + "\x1A" + std::string(100, ' '),
                        FileOp::kTruncate, 1, 0, EIO, error::kDeviceIo},
        FailedWriteCase{"TornAfterACutShortRecord", kOld + "\"1\",\"2", FileOp::kWrite, 1, 10,
                        ENOSPC, error::kDiskFull},
        FailedWriteCase{"SyncFails", kOld, FileOp::kSync, 1, 0, EIO, error::kDeviceIo},
        FailedWriteCase{"SyncFailsOverPadding", kPadded, FileOp::kSync, 1, 0, ENOSPC,
                        error::kDiskFull}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Appending, AFailedOpeningGoesToTheTrap) {
  MemoryFiles files;
  files.Put(kName, kOld);
  files.FailOn(kName, FileOp::kOpen, EACCES);
  RecordingFaults faults;
  // The constructor opens the file, so the exception leaves no object behind whose destructor
  // could close anything; the open count must be zero all the same.
  EXPECT_THROW(DiaryAppender(files, faults), ReturnToMainMenu);
  ASSERT_EQ(faults.raised.size(), 1u);
  // EACCES is reported with the same code as EROFS in the table above.
  EXPECT_EQ(faults.raised[0].first, error::kWriteProtected);
  EXPECT_EQ(files.open_count(), 0);
}

// Taking the file and finding its end happen for each day, under the lock.
TEST(Appending, FailuresFindingTheEndGoToTheTrapAndLetTheFileGo) {
  struct Case {
    FileOp op;
    int errno_value;
    ErrorCode code;
  };
  for (const Case& c :
       {Case{FileOp::kLock, ENOLCK, error::kPathFileAccess},
        Case{FileOp::kSize, EIO, error::kDeviceIo}, Case{FileOp::kRead, EIO, error::kDeviceIo}}) {
    MemoryFiles files;
    files.Put(kName, kOld);
    files.FailOn(kName, c.op, c.errno_value);
    RecordingFaults faults;
    // The failure is armed already, yet construction has to succeed: taking the lock, asking for
    // the size and reading the end of the file belong to Write.
    DiaryAppender diary(files, faults);
    EXPECT_THROW(diary.Write(Day(kChristmas)), ReturnToMainMenu);
    ASSERT_EQ(faults.raised.size(), 1u);
    EXPECT_EQ(faults.raised[0].first, c.code);
    EXPECT_EQ(files.Get(kName), kOld);
    // A lock kept after the failure would shut other programs out of the diary for as long as the
    // add screen stays open.
    EXPECT_EQ(files.locks_held(), 0);
  }
}

// What another program, a shell's >> or an editor does to the file while
// the add screen is open: each day goes after the end the file has when
// that day is written, overwriting nothing and leaving no gap.
struct MeanwhileCase {
  const char* name;
  std::string before;
  // Replaces the whole content after kChristmas was written, so it contains kDay itself wherever
  // that day survives.
  std::string meanwhile;  // the file once the other program is done
  std::string after;      // once kSnowyDay was added too
};

TEST(Appending, EachDayGoesWhereTheFileEndsWhenItIsWritten) {
  // The x is a bare first field, so a comma and nine empty fields complete it. Cutting kDay to 9
  // bytes leaves the two quoted fields 12 and 25, completed by a comma and eight empty fields. An
  // end remembered from the first day would overwrite the line added meanwhile, or leave a gap in
  // the trimmed file.
  const MeanwhileCase cases[] = {
      {"another day added", "", kDay + kOld, kDay + kOld + kOld},
      {"a line without its line end added", "", kDay + "x", kDay + "x," + kNineEmpty + kOld},
      {"the file trimmed", kDay, "", kOld},
      {"the file cut inside a day", kDay, kDay.substr(0, 9),
       kDay.substr(0, 9) + "," + kEightEmpty + kOld},
      {"an end mark added", "", kDay + "\x1A", kDay + kOld},
  };
  for (const MeanwhileCase& c : cases) {
    MemoryFiles files;
    files.Put(kName, c.before);
    RecordingFaults faults;
    DiaryAppender diary(files, faults);
    diary.Write(Day(kChristmas));
    // This changes the bytes of the file that the appender already has open. The next test changes
    // which file the name stands for.
    files.Bytes(kName) = c.meanwhile;
    diary.Write(Day(kSnowyDay));
    EXPECT_EQ(files.Get(kName), c.after) << c.name;
    EXPECT_EQ(files.locks_held(), 0) << c.name;
  }
}

// Each day goes into the file that the name names when the day is written:
// a file saved in its place by an editor or `sed -i` while the add screen
// is open, or a new one where the file was removed.
TEST(Appending, EachDayGoesIntoTheFileTheNameNamesThen) {
  for (const bool removed : {false, true}) {
    MemoryFiles files;
    files.Put(kName, kOld);
    RecordingFaults faults;
    DiaryAppender diary(files, faults);
    diary.Write(Day(kChristmas));
    // Holds on to the first file's content, so its bytes can still be compared once the name
    // stands for another file or for none.
    const MemoryFiles::Content first = files.Named(kName);
    if (removed) {
      files.Remove(kName);
    } else {
      files.Replace(kName, kOld + kOld);
    }
    diary.Write(Day(kSnowyDay));
    EXPECT_EQ(files.Get(kName), removed ? kOld : kOld + kOld + kOld) << removed;
    // The first file keeps the day it was given and gets nothing more, although the appender had
    // it open.
    EXPECT_EQ(*first, kOld + kDay) << removed;
    EXPECT_TRUE(faults.raised.empty());
    // A count of 2 would mean that the old file stayed open when the appender moved to the new
    // one.
    EXPECT_EQ(files.open_count(), 1);
    EXPECT_EQ(files.locks_held(), 0);
  }
}

// The first day into a file the add screen created fails: the file goes
// again, so a full disk leaves no new empty diary behind. A file that was
// there before stays, even when empty.
TEST(Appending, AFileCreatedForAFailedFirstDayIsRemoved) {
  for (const bool existed : {false, true}) {
    MemoryFiles files;
    if (existed) files.Put(kName, "");
    RecordingFaults faults;
    DiaryAppender diary(files, faults);
    files.FailOn(kName, FileOp::kWrite, ENOSPC);
    // Twenty bytes of the line land before the error, so what has to be removed is a file with a
    // torn line in it.
    files.SetTornWriteBytes(20);
    EXPECT_THROW(diary.Write(Day(kChristmas)), ReturnToMainMenu);
    EXPECT_EQ(files.Has(kName), existed);
  }
  // Once its first day is stored, a created file stays: a later failure takes back the second day
  // and leaves kDay as it was.
  MemoryFiles files;
  RecordingFaults faults;
  DiaryAppender diary(files, faults);
  diary.Write(Day(kChristmas));
  files.FailOn(kName, FileOp::kSync, EIO);
  EXPECT_THROW(diary.Write(Day(kSnowyDay)), ReturnToMainMenu);
  EXPECT_EQ(files.Get(kName), kDay);
}

// An append-only file takes days at its end alone: its end mark stays, and
// the day follows it on a line of its own.
TEST(Appending, AnAppendOnlyFileTakesDaysAtItsEnd) {
  MemoryFiles files;
  files.Put(kName, kOld + "\x1A");
  // The mark cannot be overwritten in such a file, so CR LF goes behind it and the day starts on a
  // fresh line. The mark does no harm there, since reading passes over one that a day follows.
  files.SetAppendOnly(kName);
  RecordingFaults faults;
  DiaryAppender diary(files, faults);
  diary.Write(Day(kChristmas));
  EXPECT_EQ(files.Get(kName), kOld + "\x1A\r\n" + kDay);
  EXPECT_TRUE(faults.raised.empty());
}

// --- Reading --------------------------------------------------------------

struct ReadCase {
  const char* name;
  std::string file;
  std::vector<std::vector<std::string>> records;
  bool cut_short;  // the file ends inside a record after those
};

void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.name;
}

class Reading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Reading, RecordsComeOutAsStored) {
  const ReadCase& c = GetParam();
  MemoryFiles files;
  files.Put(kName, c.file);
  RecordingFaults faults;
  ListingReader diary(files, faults);
  std::vector<std::vector<std::string>> read;
  DiaryRecord record;
  // A fault ends the loop by an exception. Catching it here lets the records read before it be
  // compared as well.
  try {
    while (diary.Next(record)) {
      read.push_back(FieldsOf(record));
    }
  } catch (const ReturnToMainMenu&) {
  }
  EXPECT_EQ(read, c.records);
  // A file that ends inside a record raises one fault, input past end. One that ends between
  // records makes Next return false with nothing raised.
  if (c.cut_short) {
    ASSERT_EQ(faults.raised.size(), 1u);
    EXPECT_EQ(faults.raised[0].first, error::kInputPastEnd);
  } else {
    EXPECT_TRUE(faults.raised.empty());
  }
}

// Turns the array of views into strings, the form FieldsOf returns, so the two can be compared
// with ==.
std::vector<std::string> Fields(const testing::DayFields& fields) {
  return {fields.begin(), fields.end()};
}

const std::vector<std::string> kTenEmpty(10);

// Ten fields make a record, however many lines they cover: a comma, CR, LF or CR LF ends a field.
// Blanks around a field are dropped, those inside quotes are kept. Blank lines between records are
// skipped, and an end mark there ends the file unless a day follows. The end of the file may also
// end the tenth field, but not inside an open quote, as in kDay without its last four bytes, nor
// right after the ninth comma.
INSTANTIATE_TEST_SUITE_P(
    DiaryFile, Reading,
    ::testing::Values(
        ReadCase{"EmptyFile", "", {}, false},
        ReadCase{"TwoLines", kOld + kDay, {Fields(kSnowyDay), Fields(kChristmas)}, false},
        ReadCase{
            "QuotedComma",
            "\"12,13\",\"25\",\"93\",\"30.12\",\"45\",\"40\",\"52\",\"38\",\"0.0\",\"---\"\r\n",
            {{"12,13", "25", "93", "30.12", "45", "40", "52", "38", "0.0", "---"}},
            false},
        ReadCase{"EmptyWetBulb",
                 "\"1\",\"2\",\"93\",\"--\",\"45\",\"\",\"52\",\"\",\" T\",\" N\"\r\n",
                 {{"1", "2", "93", "--", "45", "", "52", "", " T", " N"}},
                 false},
        ReadCase{"RecordOverSeveralLines",
                 "12\r\n25\r\n93\r\n30.12\r\n45,40\r\n52\r\n38\r\n0.0\r\n---\r\n" + kOld,
                 {Fields(kChristmas), Fields(kSnowyDay)},
                 false},
        ReadCase{"QuotedLineEndsStayInTheField",
                 "\"a\r\nb\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n",
                 {{"a\r\nb", "", "", "", "", "", "", "", "", ""}},
                 false},
        ReadCase{"BareFieldsLoseTheirBlanks",
                 "  12 , 25,93 ,  30.12,45,40,52,38,0.0, ---  \r\n",
                 {Fields(kChristmas)},
                 false},
        ReadCase{
            "BlanksAroundQuotedFields",
            "  \"12\"  ,\"25\",\"93\",\"30.12\",\"45\",\"40\",\"52\",\"38\",\"0.0\",\"---\"  \r\n",
            {Fields(kChristmas)},
            false},
        ReadCase{"BlankAfterAQuoteMidway",
                 "\"12\",\"25\",\"93\",\"30.12\",\"45\" ,\"40\",\"52\",\"38\",\"0.0\",\"---\"\r\n" +
                     kOld,
                 {Fields(kChristmas), Fields(kSnowyDay)},
                 false},
        ReadCase{"CrLineEnds",
                 "\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\"\r" + kOld,
                 {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, Fields(kSnowyDay)},
                 false},
        // Bytes next to the double quote's value, and high bytes, before
        // commas inside the quotes, in fields longer than eight bytes.
        ReadCase{"BytesCloseToTheQuote",
                 "\"\x21,\x23,\xA2,\x80,\xFF,\xDD,\x01,\",\"\xA2\xA2\xA2\xA2\xA2\xA2\xA2\xA2\xA2\","
                 "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n",
                 {{"\x21,\x23,\xA2,\x80,\xFF,\xDD,\x01,", "\xA2\xA2\xA2\xA2\xA2\xA2\xA2\xA2\xA2",
                   "", "", "", "", "", "", "", ""}},
                 false},
        ReadCase{"BareLineOfCommas", ",,,,,,,,,\r\n", {kTenEmpty}, false},
        ReadCase{"LfLineEnds",
                 "1,2,3,4,5,6,7,8,9,10\n1,2,3,4,5,6,7,8,9,10\n",
                 {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
                  {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
                 false},
        ReadCase{"LastLineWithoutLineEnd",
                 kDay + kOld.substr(0, kOld.size() - 2),
                 {Fields(kChristmas), Fields(kSnowyDay)},
                 false},
        ReadCase{"CtrlZEndsTheFile", kOld + "\x1A\r\n\0 \x1A", {Fields(kSnowyDay)}, false},
        ReadCase{"CtrlZThatADayFollowsIsPassedOver",
                 kOld + "\x1A" + kDay,
                 {Fields(kSnowyDay), Fields(kChristmas)},
                 false},
        ReadCase{"BlankLinesBetweenAndAfterDays",
                 "\r\n" + kOld + "\r\n  \r\n" + kDay.substr(0, kDay.size() - 2) + "\r\r\n\r\n",
                 {Fields(kSnowyDay), Fields(kChristmas)},
                 false},
        ReadCase{"CtrlZAfterLastFieldEndsTheFile",
                 kOld.substr(0, kOld.size() - 2) + "\x1A",
                 {Fields(kSnowyDay)},
                 false},
        ReadCase{"CtrlZInsideAFieldIsText",
                 "\"\x1A\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n",
                 {{"\x1A", "", "", "", "", "", "", "", "", ""}},
                 false},
        ReadCase{"CutShortLine", kOld + "\"12\",\"25\",\"93\"\r\n", {Fields(kSnowyDay)}, true},
        ReadCase{
            "CutInsideAQuote", kOld + kDay.substr(0, kDay.size() - 4), {Fields(kSnowyDay)}, true},
        ReadCase{"CutAfterTheNinthComma", "1,2,3,4,5,6,7,8,9,", {}, true},
        ReadCase{"NulBytesAfterTheLastDayStartARecord",
                 kOld + std::string(3, '\0'),
                 {Fields(kSnowyDay)},
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

// A field longer than any typed answer, such as a run of NUL bytes with no
// end, is the trap's line-too-long case after the days before it.
TEST(Reading, AFieldTooLongIsALineTooLong) {
  MemoryFiles files;
  // NUL bytes are field text and not padding, so a bare field starts after kOld and runs on for
  // three blocks without a comma or line end.
  files.Put(kName, kOld + std::string(3 * DiaryReader::kBlockSize, '\0'));
  RecordingFaults faults;
  ListingReader diary(files, faults);
  DiaryRecord record;
  ASSERT_TRUE(diary.Next(record));
  EXPECT_EQ(FieldsOf(record), Fields(kSnowyDay));
  EXPECT_THROW(diary.Next(record), ReturnToMainMenu);
  ASSERT_EQ(faults.raised.size(), 1u);
  // The file also ends inside this record, yet the length of the field is what gets reported, not
  // input past end.
  EXPECT_EQ(faults.raised[0].first, error::kLineTooLong);
}

TEST(Reading, MissingFileIsFileNotFound) {
  MemoryFiles files;
  RecordingFaults faults;
  // Opening happens in the constructor, so a missing file is reported before there is a reader to
  // call Next on.
  EXPECT_THROW(ListingReader(files, faults), ReturnToMainMenu);
  ASSERT_EQ(faults.raised.size(), 1u);
  EXPECT_EQ(faults.raised[0].first, error::kFileNotFound);
}

TEST(Reading, FailedReadGoesToTheTrap) {
  MemoryFiles files;
  files.Put(kName, kOld);
  files.FailOn(kName, FileOp::kRead, EIO);
  RecordingFaults faults;
  // Construction succeeds although reads are set to fail; the error comes out of the first Next.
  ListingReader diary(files, faults);
  DiaryRecord record;
  EXPECT_THROW(diary.Next(record), ReturnToMainMenu);
  ASSERT_EQ(faults.raised.size(), 1u);
  EXPECT_EQ(faults.raised[0].first, error::kDeviceIo);
}

// Days of every length, added one by one, read back the same across the
// block boundaries of a file several blocks long.
TEST(Reading, WrittenDaysReadBackAcrossBlocks) {
  MemoryFiles files;
  RecordingFaults faults;
  std::vector<std::vector<std::string>> written;
  {
    DiaryAppender diary(files, faults);
    // Goes on until the file fills at least three blocks, so the reader cannot take it in with one
    // read of a block.
    for (int i = 0; files.Bytes(kName).size() < 3 * FieldReader::kBlockSize; ++i) {
      // The lengths run from 0 to 299 and then start again, which shifts the quotes and commas
      // against the block boundaries. Day 27, for example, gets 27 letters b, since 27 % 26 is 1.
      const std::string long_text(static_cast<std::size_t>(i % 300),
                                  static_cast<char>('a' + i % 26));
      const std::string number = std::to_string(i);
      // The comma and the leading blanks are there because they would split a field or vanish if
      // the quotes were lost or misread.
      const DiaryRecord record =
          Day({number, "1,2", long_text, "", " T", number, "  x", "", long_text, "y"});
      diary.Write(record);
      written.push_back(FieldsOf(record));
    }
  }
  // The appender's block has ended, so the reader works on a finished file that nothing else holds
  // open.
  ListingReader diary(files, faults);
  std::vector<std::vector<std::string>> read;
  DiaryRecord record;
  while (diary.Next(record)) {
    read.push_back(FieldsOf(record));
  }
  EXPECT_EQ(read, written);
  EXPECT_TRUE(faults.raised.empty());
}

}  // namespace
}  // namespace nimbrel
