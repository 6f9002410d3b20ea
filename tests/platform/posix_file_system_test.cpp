// The host's files in a folder of their own.
#include "platform/posix_file_system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>

namespace nimbrel {
namespace {

namespace fs = std::filesystem;

class InFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/nimbrel-files-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    folder_ = name;
    previous_ = fs::current_path();
    fs::current_path(folder_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }

  fs::path folder_;
  fs::path previous_;
};

// A FIFO where the diary should be is opened at once, for reading and for
// adding, under its own name and in another case, and reads as empty: the
// program is never left waiting for a writer that never comes.
TEST_F(InFolder, AFifoInTheFilesPlaceIsOpenedWithoutWaiting) {
  struct Case {
    const char* fifo;
    OpenMode mode;
  };
  for (const Case& c : {Case{"weather.dat", OpenMode::kRead}, Case{"WEATHER.DAT", OpenMode::kRead},
                        Case{"weather.dat", OpenMode::kCreateOrOpen}}) {
    SCOPED_TRACE(c.fifo);
    ASSERT_EQ(::mkfifo(c.fifo, 0600), 0);
    auto opening = std::async(std::launch::async, [&] {
      PosixFileSystem files;
      std::unique_ptr<OpenFile> file;
      return files.Open("weather.dat", c.mode, file);
    });
    if (opening.wait_for(std::chrono::seconds(2)) != std::future_status::ready) {
      ::close(::open(c.fifo, O_WRONLY | O_NONBLOCK));  // lets the waiting opening go
      ADD_FAILURE() << "the opening waited for a writer";
    }
    EXPECT_EQ(opening.get(), 0);
    fs::remove(c.fifo);
  }
}

}  // namespace
}  // namespace nimbrel
