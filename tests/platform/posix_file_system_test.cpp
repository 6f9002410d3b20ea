// The host's files in a folder of their own.
#include "platform/posix_file_system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <thread>

#include "fields/line_appender.h"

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

// Another program holding the file's lock: adding a line waits the time
// given and then fails with EWOULDBLOCK, the file as it was; one that lets
// go within the wait lets the line in.
TEST_F(InFolder, AddingWaitsForTheLockABoundedTime) {
  using std::chrono::milliseconds;
  const std::string before = "\"1/1/93\"\r\n";
  for (const bool lets_go : {false, true}) {
    SCOPED_TRACE(lets_go ? "lets go" : "holds on");
    {
      std::FILE* made = std::fopen("weather.dat", "wb");
      std::fputs(before.c_str(), made);
      std::fclose(made);
    }
    const int holder = ::open("weather.dat", O_RDWR);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    std::thread letting_go;
    if (lets_go) {
      letting_go = std::thread([holder] {
        std::this_thread::sleep_for(milliseconds(50));
        ::flock(holder, LOCK_UN);
      });
    }
    PosixFileSystem files(milliseconds(lets_go ? 5'000 : 100));
    std::unique_ptr<OpenFile> file;
    ASSERT_EQ(files.Open("weather.dat", OpenMode::kCreateOrOpen, file), 0);
    const auto started = std::chrono::steady_clock::now();
    const AppendFailure failure = AppendLine(files, "weather.dat", file, "\"2/1/93\"\r\n", 1);
    const auto waited = std::chrono::steady_clock::now() - started;
    if (letting_go.joinable()) letting_go.join();
    ::close(holder);
    std::string now(fs::file_size("weather.dat"), '\0');
    std::FILE* read = std::fopen("weather.dat", "rb");
    now.resize(std::fread(now.data(), 1, now.size(), read));
    std::fclose(read);
    if (lets_go) {
      EXPECT_EQ(failure.errno_value, 0);
      EXPECT_EQ(now, before + "\"2/1/93\"\r\n");
    } else {
      EXPECT_EQ(failure.errno_value, EWOULDBLOCK);
      EXPECT_EQ(failure.step, AppendStep::kLock);
      EXPECT_GE(waited, milliseconds(100));
      EXPECT_EQ(now, before);
    }
  }
}

// A folder opens for reading on the host, but is refused as a file.
TEST_F(InFolder, AFolderIsNoFile) {
  fs::create_directory("weather.dat");
  PosixFileSystem files;
  std::unique_ptr<OpenFile> file;
  EXPECT_EQ(files.Open("weather.dat", OpenMode::kRead, file), EISDIR);
  EXPECT_EQ(file, nullptr);
}

// The screens' files open only when they are regular files: a FIFO or a
// device in the file's place is ESPIPE, a folder EISDIR as for any opening.
TEST_F(InFolder, RegularFilesAloneOpenWhenAskedFor) {
  ASSERT_EQ(::mkfifo("weather.dat", 0600), 0);
  ::symlink("/dev/zero", "nimb.cfg");
  fs::create_directory("folder");
  PosixFileSystem files(PosixFileSystem::kLockWait, PosixFileSystem::FileKinds::kRegularOnly);
  for (const char* name : {"weather.dat", "nimb.cfg"}) {
    for (const OpenMode mode : {OpenMode::kRead, OpenMode::kCreateOrOpen}) {
      std::unique_ptr<OpenFile> file;
      EXPECT_EQ(files.Open(name, mode, file), ESPIPE) << name;
      EXPECT_EQ(file, nullptr);
    }
  }
  std::unique_ptr<OpenFile> file;
  EXPECT_EQ(files.Open("folder", OpenMode::kRead, file), EISDIR);
  std::fclose(std::fopen("plain.dat", "wb"));
  EXPECT_EQ(files.Open("plain.dat", OpenMode::kRead, file), 0);
}

// An opened file knows whether its name still names it: not once it was
// removed or another renamed over it. Its name is removed only while it
// names the file.
TEST_F(InFolder, AFileKnowsWhetherItsNameStillNamesIt) {
  PosixFileSystem files;
  std::unique_ptr<OpenFile> file;
  ASSERT_EQ(files.Open("weather.dat", OpenMode::kCreateOrOpen, file), 0);
  EXPECT_TRUE(file->Created());
  bool named = false;
  ASSERT_EQ(file->StillNamed(named), 0);
  EXPECT_TRUE(named);
  std::fclose(std::fopen("new.dat", "wb"));
  fs::rename("new.dat", "weather.dat");
  ASSERT_EQ(file->StillNamed(named), 0);
  EXPECT_FALSE(named);
  ASSERT_EQ(file->RemoveName(), 0);
  EXPECT_TRUE(fs::exists("weather.dat"));  // the other file keeps its name
  ASSERT_EQ(files.Open("weather.dat", OpenMode::kCreateOrOpen, file), 0);
  EXPECT_FALSE(file->Created());
  ASSERT_EQ(file->RemoveName(), 0);
  EXPECT_FALSE(fs::exists("weather.dat"));
  ASSERT_EQ(file->StillNamed(named), 0);
  EXPECT_FALSE(named);
}

// A file marked append-only opens for appending: writes go to its end, and
// it cannot be cut.
TEST_F(InFolder, AnAppendOnlyFileOpensForAppending) {
  std::FILE* made = std::fopen("weather.dat", "wb");
  std::fputs("ab", made);
  std::fclose(made);
  if (std::system("chattr +a weather.dat 2>/dev/null") != 0) {
    GTEST_SKIP() << "the file system cannot mark a file append-only";
  }
  PosixFileSystem files;
  std::unique_ptr<OpenFile> file;
  const int opened = files.Open("weather.dat", OpenMode::kCreateOrOpen, file);
  const bool append_only = opened == 0 && file->AppendOnly();
  const int written = opened == 0 ? file->WriteAt(0, "cd") : -1;
  const int cut = opened == 0 ? file->Truncate(0) : -1;
  file.reset();
  std::system("chattr -a weather.dat");
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(append_only);
  EXPECT_EQ(written, 0);
  EXPECT_EQ(cut, EPERM);
  EXPECT_EQ(fs::file_size("weather.dat"), 4u);
}

// A pipe has no offsets: it reads front to back, each read where the last
// ended, and a read anywhere else fails with ESPIPE.
TEST(PosixFiles, APipeReadsFrontToBack) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ASSERT_EQ(::write(ends[1], "abcdef", 6), 6);
  ::close(ends[1]);
  PosixFileSystem files;
  std::unique_ptr<OpenFile> file;
  ASSERT_EQ(files.Open("/dev/fd/" + std::to_string(ends[0]), OpenMode::kRead, file), 0);
  ::close(ends[0]);
  char into[4];
  std::size_t got = 0;
  ASSERT_EQ(file->ReadAt(0, into, got), 0);
  EXPECT_EQ(std::string(into, got), "abcd");
  EXPECT_EQ(file->ReadAt(1, into, got), ESPIPE);
  ASSERT_EQ(file->ReadAt(4, into, got), 0);
  EXPECT_EQ(std::string(into, got), "ef");
  ASSERT_EQ(file->ReadAt(6, into, got), 0);
  EXPECT_EQ(got, 0u);
}

}  // namespace
}  // namespace nimbrel
