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

}  // namespace
}  // namespace nimbrel
