// Two add screens adding days to the same "weather.dat" at once, on the
// host's real file system: each through a file of its own, as two programs
// in one folder would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "diary/diary_appender.h"
#include "diary/diary_samples.h"
#include "diary_file/record_line.h"
#include "platform/posix_file_system.h"
#include "support/recording_faults.h"

namespace nimbrel {
namespace {

using testing::Day;
using testing::kSnowyDay;
using testing::RecordingFaults;

constexpr int kDaysEach = 500;

// Runs the test in a fresh folder of its own, the program's files there.
class InFreshFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/nimbrel-writers-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder_ = name;
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }
  static std::string ReadDiary() {
    std::ifstream in(std::string(kDiaryFileName), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

 private:
  std::filesystem::path folder_;
  std::filesystem::path previous_;
};

DiaryRecord NumberedDay(char writer, int number) {
  DiaryRecord day = Day(kSnowyDay);
  day.day = std::string(1, writer) + std::to_string(number);
  return day;
}

void AddDays(char writer) {
  PosixFileSystem files;
  RecordingFaults faults;
  DiaryAppender diary(files, faults);
  for (int i = 0; i < kDaysEach; ++i) diary.Write(NumberedDay(writer, i));
}

TEST_F(InFreshFolder, TwoWritersAtOnceKeepEveryLineWhole) {
  const std::string earlier = "\"1\",\"1\",\"94\",\"\",\"\",\"\",\"\",\"\",\"0.0\",\"---\"\r\n";
  { std::ofstream(std::string(kDiaryFileName), std::ios::binary) << earlier; }
  std::thread first(AddDays, 'a');
  std::thread second(AddDays, 'b');
  first.join();
  second.join();

  const std::string after = ReadDiary();
  ASSERT_TRUE(after.starts_with(earlier));
  std::set<std::string> written;
  for (char writer : {'a', 'b'}) {
    for (int i = 0; i < kDaysEach; ++i) written.insert(RecordLine(NumberedDay(writer, i)));
  }
  // Every new line is a whole day, each day there once, in each writer's order.
  std::set<std::string> found;
  int last_seen[2] = {-1, -1};
  std::size_t start = earlier.size();
  while (start < after.size()) {
    const std::size_t end = after.find("\r\n", start);
    ASSERT_NE(end, std::string::npos) << "a last line without its line end";
    const std::string line = after.substr(start, end + 2 - start);
    ASSERT_TRUE(written.count(line)) << "not a day written: " << line;
    EXPECT_TRUE(found.insert(line).second) << "twice: " << line;
    const std::size_t number_at = line.find(",\"") + 3;
    const int writer = line[number_at - 1] - 'a';
    const int number = std::stoi(line.substr(number_at));
    EXPECT_GT(number, last_seen[writer]) << line;
    last_seen[writer] = number;
    start = end + 2;
  }
  EXPECT_EQ(found.size(), 2u * kDaysEach);
}

}  // namespace
}  // namespace nimbrel
