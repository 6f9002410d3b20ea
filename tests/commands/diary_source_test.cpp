// The diary read record by record for the commands, through the field
// diary reader: how records end, and why reading stops.
#include "commands/diary_source.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "commands/export_output.h"
#include "commands/text_output.h"
#include "diary_file/diary_reader.h"
#include "support/memory_command_host.h"
#include "support/text_into.h"

namespace nimbrel {
namespace {

using namespace std::string_literals;

using testing::FileOp;
using testing::MemoryFiles;

constexpr std::string_view kDay = R"("12","25","93","30.12","45","40","52","38","0.0","---")";

// The diary at `path` of `files`, read as the commands read it.
std::unique_ptr<RecordSource> OpenDiary(MemoryFiles& files, std::string_view path,
                                        std::string& reason) {
  testing::MemoryCommandHost host(files);
  return host.OpenDiary(path, reason);
}

// Each record's texts kept, as the next read may move what they view.
std::vector<DiaryRecord> ReadAll(RecordSource& source) {
  std::vector<DiaryRecord> records;
  RecordTexts texts;
  while (source.Next(texts)) {
    DiaryRecord& record = records.emplace_back();
    for (std::size_t i = 0; i < kFileOrder.size(); ++i) {
      record.*kFileOrder[i] = texts.*kTextsInFileOrder[i];
    }
  }
  return records;
}

TEST(DiarySource, RecordsEndAtTheFileEndOrAFinalCtrlZ) {
  MemoryFiles files;
  const std::string spread =
      "\"1\",\"2\",\"93\"\n\"-----\",\"moot\",\"moot\"\r\n"
      "\"--\",\"--\",\" T\",\" Y\"\r\n";
  for (const auto& [after_mark, count] :
       {std::pair<std::string, std::size_t>{"\r\n\0\0\x1A"s, 2}, {"\r\n" + std::string(kDay), 3}}) {
    files.Put("weather.dat", std::string(kDay) + "\r\n\r\n" + spread + "\x1A" + after_mark);
    std::string reason;
    const auto source = OpenDiary(files, "weather.dat", reason);
    ASSERT_TRUE(source);
    const auto records = ReadAll(*source);
    ASSERT_EQ(records.size(), count);
    EXPECT_EQ(records[1].month, "1");
    EXPECT_EQ(records[1].precip, " T");
    EXPECT_EQ(records[1].snow, " Y");
    EXPECT_EQ(source->Problem(), "");
  }
}

TEST(DiarySource, ACutShortRecordAndAFailedReadAreProblems) {
  MemoryFiles files;
  files.Put("weather.dat", std::string(kDay) + "\r\n\"1\",\"2\"");
  std::string reason;
  auto source = OpenDiary(files, "weather.dat", reason);
  ASSERT_TRUE(source);
  EXPECT_EQ(ReadAll(*source).size(), 1u);
  EXPECT_EQ(source->Problem(), "record 2 is cut short by the end of the file");
  EXPECT_FALSE(source->ReadFailed());

  files.Put("weather.dat", std::string(kDay) + "\r\n\"1\",\"" + std::string(5000, '2') + "\"");
  source = OpenDiary(files, "weather.dat", reason);
  ASSERT_TRUE(source);
  EXPECT_EQ(ReadAll(*source).size(), 1u);
  EXPECT_EQ(source->Problem(), "record 2: a field longer than 4096 bytes");
  EXPECT_FALSE(source->ReadFailed());

  files.FailOn("weather.dat", FileOp::kRead, EIO);
  source = OpenDiary(files, "weather.dat", reason);
  ASSERT_TRUE(source);
  EXPECT_EQ(ReadAll(*source).size(), 0u);
  EXPECT_EQ(source->Problem(), "Input/output error");
  EXPECT_TRUE(source->ReadFailed());

  EXPECT_FALSE(OpenDiary(files, "other.dat", reason));
  EXPECT_EQ(reason, "No such file or directory");
}

// A day as the days keep it, to compare two readings of one diary.
std::string Shown(const DatedDay& day) {
  const auto reading = [](const std::optional<Billionths>& value) {
    return value ? std::to_string(*value) : std::string("none");
  };
  const DayFigures& f = day.figures;
  return IsoDate(day.date) + " " + reading(f.high) + " " + reading(f.low) + " " +
         reading(f.precip) + (f.trace ? " trace" : "") + (f.snow ? " snow " : " ") +
         reading(f.barometer);
}

std::vector<std::string> Kept(const DiaryDays& days) {
  std::vector<std::string> kept;
  days.InOrder([&](const DatedDay& day) { kept.push_back(Shown(day)); });
  kept.push_back(std::to_string(days.records()) + " records, " + std::to_string(days.unread()) +
                 " unread");
  return kept;
}

// A diary of the records this program writes, each with one text of
// another form, then records of the other forms the whole grammar reads:
// every record must read the same straight from the file's bytes as by
// its texts. How many records it holds into `records`.
std::string OddTextsDiary(std::size_t& records) {
  const std::vector<std::string> fields = {"12", "25", "1993", "30.12", "45",
                                           "40", "52", "38",   "0.25",  " N"};
  // {field, text}: each put in turn into the day above, on a day of its own.
  const std::pair<std::size_t, std::string_view> texts[] = {
      {0, "007"},
      {0, "0"},
      {0, "13"},
      {0, "Jan"},
      {0, " 3"},
      {0, ""},
      {1, "09"},
      {1, "31"},
      {1, "32"},
      {1, "0"},
      {2, "93"},
      {2, "68"},
      {2, "69"},
      {2, "0"},
      {2, "193"},
      {2, "19933"},
      {2, "0000"},
      {2, " 93"},
      {2, "-5"},
      {3, ""},
      {3, "-----"},
      {3, " 29.92 "},
      {3, "29.9 2"},
      {3, "moot"},
      {6, ".5"},
      {6, "-.5"},
      {6, "5."},
      {6, "-"},
      {6, "-0"},
      {6, "1000000000"},
      {6, "999999999.9999999999"},
      {6, "0.30000000000000004"},
      {6, "+5"},
      {6, "1e5"},
      {7, "  -12  "},
      {7, "12 x"},
      {8, " T"},
      {8, "t"},
      {8, " T "},
      {8, "TT"},
      {8, " Tx"},
      {8, "-0.5"},
      {8, "-0"},
      {8, "--"},
      {8, ""},
      {9, " Y"},
      {9, "y"},
      {9, "Y "},
      {9, "yes"},
      {9, "---"},
      {4, "30,1"},
      {5, "a\\b"},
      {4, "40\xF8"},
      {5, "\t"},
      {7, "  moot  "},
      {7, "7777777777777777777777777777777777777777"},
      {4, "a\"b"},  // the records after it read out of step
      {5, std::string_view("\0", 1)},
  };
  std::string diary;
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    const auto& [field, text] = texts[i];
    std::vector<std::string> day = fields;
    if (field != 1) day[1] = std::to_string(1 + i % 28);
    day[field] = text;
    for (std::size_t k = 0; k < day.size(); ++k) {
      diary += "\"" + day[k] + "\"" + (k + 1 < day.size() ? "," : "\r\n");
    }
  }
  // forms the whole grammar reads: bare fields, a record over two lines, a
  // line end of LF alone, blanks after a quote, a day given again
  diary += "12,26,1993,30.1,45,40,50,30,0.1, Y\r\n";
  diary += "\"12\",\"27\",\"1993\",\"30.1\",\"45\"\n\"40\",\"50\",\"30\",\"0.1\",\" Y\"\n";
  diary += "\"12\",\"28\",\"1993\",\"30.1\",\"45\",\"40\",\"50\",\"30\",\"0.1\",\" Y\" \r\n";
  diary += "\"12\",\"25\",\"1993\",\"30.1\",\"45\",\"40\",\"60\",\"30\",\"0.1\",\" Y\"\r\n";
  records = std::size(texts) + 4;
  return diary + "\x1A";
}

// The days read straight from the bytes must be the days of the texts.
TEST(DiarySource, DaysReadStraightFromTheBytesAreTheDaysOfTheTexts) {
  std::size_t records = 0;
  MemoryFiles files;
  files.Put("weather.dat", OddTextsDiary(records));
  std::string reason;
  DiaryDays plain, by_texts;
  OpenDiary(files, "weather.dat", reason)->ReadDays(plain);
  const auto source = OpenDiary(files, "weather.dat", reason);
  RecordTexts record;
  while (source->Next(record)) by_texts.Add(record);
  EXPECT_EQ(Kept(plain), Kept(by_texts));
  EXPECT_EQ(plain.records(), records);
}

// What the export writes of the diary at `path`, its records read all at
// once or one by one.
std::string Exported(MemoryFiles& files, std::string_view path, ExportFormat format, bool at_once) {
  std::string reason;
  const auto source = OpenDiary(files, path, reason);
  std::string written;
  testing::TextInto into(written);
  {
    TextOutput out(into);
    RecordExport rows(format, out);
    if (at_once) {
      source->ReadRecords(rows);
    } else {
      RecordTexts record;
      while (source->Next(record)) rows.Add(record, source->Number());
    }
    rows.Finish();
  }
  return written;
}

// The rows of the records read straight from the bytes must be the rows of
// their texts, in each format, wherever the reader's block ends: the texts
// that one format writes whole and another quotes, escapes or converts
// among them, a bad record passed over in the middle.
TEST(DiarySource, ExportedRowsReadStraightFromTheBytesAreTheRowsOfTheTexts) {
  std::size_t records = 0;
  const std::string diary = OddTextsDiary(records);
  const std::string too_long =
      std::string(kDay).replace(1, 2, std::string(FieldReader::kLongestField + 1, '1')) + "\r\n";
  const std::size_t third = diary.find('\n', 200) + 1;  // where the fourth record starts
  MemoryFiles files;
  files.Put("weather.dat", diary.substr(0, third) + too_long + diary.substr(third));
  for (const std::size_t end_at : {60, 200}) {
    files.Put("shifted.dat", std::string(DiaryReader::kBlockSize - end_at, '\n') + diary);
    for (const ExportFormat format : {ExportFormat::kCsv, ExportFormat::kJson}) {
      for (const std::string_view path : {"weather.dat", "shifted.dat"}) {
        const std::string rows = Exported(files, path, format, true);
        EXPECT_EQ(rows, Exported(files, path, format, false)) << path << " " << end_at;
        EXPECT_NE(rows.find(format == ExportFormat::kCsv ? "\"30,1\"" : "\"a\\\\b\""),
                  std::string::npos);
      }
    }
  }
}

}  // namespace
}  // namespace nimbrel
