// The diary read record by record for the commands, through the field
// diary reader: how records end, and why reading stops.
#include "commands/diary_source.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "support/memory_command_host.h"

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

// The records this program writes are read straight from the file's bytes;
// every text they may hold, and every form around them, must give the days
// that reading each record's texts gives.
TEST(DiarySource, DaysReadStraightFromTheBytesAreTheDaysOfTheTexts) {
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
      {4, "a\"b"},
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
  MemoryFiles files;
  files.Put("weather.dat", diary + "\x1A");
  std::string reason;
  DiaryDays plain, by_texts;
  OpenDiary(files, "weather.dat", reason)->ReadDays(plain);
  const auto source = OpenDiary(files, "weather.dat", reason);
  RecordTexts record;
  while (source->Next(record)) by_texts.Add(record);
  EXPECT_EQ(Kept(plain), Kept(by_texts));
  EXPECT_EQ(plain.records(), std::size(texts) + 4);
}

}  // namespace
}  // namespace nimbrel
