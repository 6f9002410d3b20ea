// The one diary reader's answers: a record, the end, a record cut short, a
// field too long, or a failure, and what the record holds after each.
#include "diary_file/diary_reader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>

#include "diary/diary_samples.h"
#include "support/memory_files.h"

namespace nimbrel {
namespace {

using testing::FieldsOf;
using testing::FileOp;
using testing::kChristmas;
using testing::kSnowyDay;
using testing::MemoryFiles;
using testing::StoredLine;

const std::string kName(kDiaryFileName);

std::unique_ptr<OpenFile> Opened(MemoryFiles& files) {
  std::unique_ptr<OpenFile> file;
  EXPECT_EQ(files.Open(kName, OpenMode::kRead, file), 0);
  return file;
}

TEST(DiaryReader, RecordsThenTheEndAgainAndAgain) {
  MemoryFiles files;
  files.Put(kName,
            StoredLine(kChristmas) + StoredLine(kSnowyDay) + std::string("\x1A\r\n\0\x1A", 5));
  const auto file = Opened(files);
  DiaryReader reader(*file);
  DiaryRecord record;
  EXPECT_EQ(reader.Next(record), RecordRead::kRecord);
  EXPECT_EQ(FieldsOf(record), testing::FieldsOf(testing::Day(kChristmas)));
  EXPECT_EQ(reader.Next(record), RecordRead::kRecord);
  EXPECT_EQ(reader.Next(record), RecordRead::kEnd);
  EXPECT_EQ(reader.Next(record), RecordRead::kEnd);
  EXPECT_EQ(FieldsOf(record), testing::FieldsOf(testing::Day(kSnowyDay)));
  EXPECT_EQ(reader.records(), 2u);
  EXPECT_EQ(reader.failure(), 0);
}

TEST(DiaryReader, ARecordCutShortKeepsTheFieldsReadAndItsOldOthers) {
  MemoryFiles files;
  files.Put(kName, StoredLine(kSnowyDay) + "\"12\",\"26\"\r\n");
  const auto file = Opened(files);
  DiaryReader reader(*file);
  DiaryRecord record;
  EXPECT_EQ(reader.Next(record), RecordRead::kRecord);
  EXPECT_EQ(reader.Next(record), RecordRead::kCutShort);
  EXPECT_EQ(record.month, "12");
  EXPECT_EQ(record.day, "26");
  EXPECT_EQ(record.year, "94");
  EXPECT_EQ(reader.records(), 1u);
  EXPECT_EQ(reader.failure(), 0);
  EXPECT_EQ(reader.Next(record), RecordRead::kCutShort);
}

// A field longer than any a line holds is a bad record, which ends the
// diary: the records before it are read, then the same answer again.
TEST(DiaryReader, AFieldTooLongEndsTheDiary) {
  MemoryFiles files;
  files.Put(kName, StoredLine(kSnowyDay) + "\"12\",\"" +
                       std::string(FieldReader::kLongestField + 1, '2') + "\"\r\n" +
                       StoredLine(kChristmas));
  const auto file = Opened(files);
  DiaryReader reader(*file);
  DiaryRecord record;
  EXPECT_EQ(reader.Next(record), RecordRead::kRecord);
  EXPECT_EQ(reader.Next(record), RecordRead::kTooLong);
  EXPECT_EQ(reader.Next(record), RecordRead::kTooLong);
  EXPECT_EQ(reader.records(), 1u);
  EXPECT_EQ(reader.failure(), 0);
}

// A reader that passes over such records reads on after the bad record,
// its ten fields passed over however long the field, quoted or not, and
// whatever block its end falls in; one that the end of the file cuts short
// ends the diary as before.
TEST(DiaryReader, AFieldTooLongIsPassedOverAsOneBadRecord) {
  const std::string bad_field(FieldReader::kLongestField + 1, '2');
  const std::string huge_field(3 * DiaryReader::kBlockSize + 7, '2');
  // The other nine fields, 34 bytes: the CR LF that ends the last falls
  // across the passing's first block when the long field holds 40 bytes
  // less than a block.
  const std::string rest = ",\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"g\",\"h\"\r\n";
  const struct {
    const char* name;
    std::string bad_record;
    bool read_on;
  } cases[] = {
      {"Quoted", "\"12\",\"" + bad_field + "\"" + rest, true},
      {"Bare", "\"12\", " + bad_field + " " + rest, true},
      {"LongerThanBlocks", "\"12\",\"" + huge_field + "\"" + rest, true},
      {"CrLfAcrossABlock",
       "\"12\",\"" + std::string(DiaryReader::kBlockSize - 40, '2') + "\"" + rest, true},
      {"CutShort", "\"12\",\"" + bad_field + "\",\"a\"\r\n", false},
      {"InsideQuotesToTheEnd", "\"12\",\"" + bad_field, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFiles files;
    files.Put(kName,
              StoredLine(kSnowyDay) + c.bad_record + (c.read_on ? StoredLine(kChristmas) : ""));
    const auto file = Opened(files);
    DiaryReader reader(*file, LongFields::kPassOver);
    DiaryRecord record;
    EXPECT_EQ(reader.Next(record), RecordRead::kRecord);
    EXPECT_EQ(reader.Next(record), RecordRead::kTooLong);
    if (c.read_on) {
      EXPECT_EQ(reader.Next(record), RecordRead::kRecord);
      EXPECT_EQ(FieldsOf(record), FieldsOf(testing::Day(kChristmas)));
      EXPECT_EQ(reader.Next(record), RecordRead::kEnd);
    } else {
      EXPECT_EQ(reader.Next(record), RecordRead::kTooLong);
    }
    EXPECT_EQ(reader.records(), c.read_on ? 2u : 1u);
    EXPECT_EQ(reader.passed(), c.read_on ? 1u : 0u);
  }
}

// Where a record would start, a failed read is a failure; inside one, the
// record is cut short by it.
TEST(DiaryReader, AFailedReadWhereARecordStartsOrInsideOne) {
  MemoryFiles files;
  files.Put(kName, StoredLine(kChristmas));
  files.FailOn(kName, FileOp::kRead, EIO);
  auto file = Opened(files);
  DiaryRecord record;
  {
    DiaryReader reader(*file);
    EXPECT_EQ(reader.Next(record), RecordRead::kFailed);
    EXPECT_EQ(reader.failure(), EIO);
  }
  const std::string block(DiaryReader::kBlockSize - 10, ' ');
  files.Put(kName, block + StoredLine(kChristmas));
  files.FailOn(kName, FileOp::kRead, EIO, 2);
  file = Opened(files);
  DiaryReader reader(*file);
  EXPECT_EQ(reader.Next(record), RecordRead::kCutShort);
  EXPECT_EQ(reader.failure(), EIO);
  EXPECT_EQ(reader.records(), 0u);
}

// Whatever form a record has, its texts viewed where they were read are
// the texts the record gets, and the reading ends the same way.
TEST(DiaryReader, TextsViewedAreTheRecordsTextsInEveryForm) {
  const std::string plain = StoredLine(kChristmas);
  const std::string forms[] = {
      plain + plain,
      plain + "\"1\",\"2\",\"93\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\n" + plain,  // empty texts, LF
      plain + "\"1\",\"2\",\"93\"\r\n\"-\",\"a,b\", 7 ,x,\"\",\"\" , \" T\"\r" + plain,
      plain + "\"1\",\"2\",\"93\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\r\n" + plain,  // a comma last
      plain + "\"1\"_\"2\",\"93\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n" + plain,   // a stray byte
      std::string(DiaryReader::kBlockSize - 30, ' ') + plain + plain,  // a block's end inside
      plain + "\"12\",\"26\"",                                         // cut short
      plain + "\"12\",\"" + std::string(FieldReader::kLongestField + 1, '2') + "\"\r\n",
  };
  for (const std::string& form : forms) {
    SCOPED_TRACE(form.substr(form.size() - std::min<std::size_t>(form.size(), 80)));
    MemoryFiles files;
    files.Put(kName, form);
    const auto whole = Opened(files);
    const auto viewed = Opened(files);
    DiaryReader by_record(*whole);
    DiaryReader by_texts(*viewed);
    DiaryRecord record;
    RecordTexts texts;
    for (RecordRead read = RecordRead::kRecord; read == RecordRead::kRecord;) {
      read = by_record.Next(record);
      ASSERT_EQ(by_texts.Next(texts), read);
      if (read != RecordRead::kRecord) break;
      for (std::size_t i = 0; i < kFileOrder.size(); ++i) {
        EXPECT_EQ(texts.*kTextsInFileOrder[i], record.*kFileOrder[i]);
      }
    }
    EXPECT_EQ(by_texts.records(), by_record.records());
  }
}

}  // namespace
}  // namespace nimbrel
