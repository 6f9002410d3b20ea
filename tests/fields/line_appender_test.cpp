// Many lines added in one append, a piece at a time: all of them, or none.
#include "fields/line_appender.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "support/memory_files.h"

namespace nimbrel {
namespace {

using testing::FileOp;

// `count` pieces of one line each.
class CountedLines : public LinePieces {
 public:
  explicit CountedLines(int count) : left_(count) {}
  bool Next(std::string& piece) override {
    if (left_ == 0) return false;
    piece += "\"" + std::to_string(left_--) + "\"\r\n";
    return true;
  }

 private:
  int left_;
};

const std::string kBefore = "\"a\"\r\n\"b\"\x1a";

TEST(LineAppender, ManyPiecesGoInOrderOverTheEndMark) {
  testing::MemoryFiles files;
  files.Put("f", kBefore);
  std::unique_ptr<OpenFile> file;
  ASSERT_EQ(files.Open("f", OpenMode::kCreateOrOpen, file), 0);
  CountedLines lines(3);
  EXPECT_EQ(AppendLines(files, "f", file, lines, 1).errno_value, 0);
  EXPECT_EQ(files.Get("f"), "\"a\"\r\n\"b\"\r\n\"3\"\r\n\"2\"\r\n\"1\"\r\n");
}

TEST(LineAppender, AFailureAtAnyPieceTakesBackEveryPiece) {
  const struct {
    FileOp op;
    int nth;
    AppendStep step;
  } cases[] = {
      {FileOp::kLock, 1, AppendStep::kLock},
      {FileOp::kWrite, 1, AppendStep::kWrite},
      {FileOp::kWrite, 3, AppendStep::kWrite},
      {FileOp::kSync, 1, AppendStep::kSync},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nth);
    testing::MemoryFiles files;
    files.Put("f", kBefore);
    files.SetTornWriteBytes(2);
    files.FailOn("f", c.op, ENOSPC, c.nth);
    std::unique_ptr<OpenFile> file;
    ASSERT_EQ(files.Open("f", OpenMode::kCreateOrOpen, file), 0);
    CountedLines lines(5);
    const AppendFailure failure = AppendLines(files, "f", file, lines, 1);
    EXPECT_EQ(failure.errno_value, ENOSPC);
    EXPECT_EQ(failure.step, c.step);
    EXPECT_EQ(files.Get("f"), kBefore);
    EXPECT_EQ(files.locks_held(), 0);
  }
}

// Another program that takes no lock appends a line before the second
// piece is written: its line stays whole, between the pieces. Should a
// later piece fail, the pieces after its line go, and its line and the
// pieces before it stay.
TEST(LineAppender, ALineAppendedMeanwhileStaysWhole) {
  const std::string theirs = "\"x\"\r\n";
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails);
    testing::MemoryFiles files;
    files.Put("f", kBefore);
    files.Before(
        "f", FileOp::kWrite, [&] { files.Bytes("f") += theirs; }, 2);
    if (fails) files.FailOn("f", FileOp::kWrite, ENOSPC, 3);
    files.SetTornWriteBytes(2);
    std::unique_ptr<OpenFile> file;
    ASSERT_EQ(files.Open("f", OpenMode::kCreateOrOpen, file), 0);
    CountedLines lines(3);
    EXPECT_EQ(AppendLines(files, "f", file, lines, 1).errno_value, fails ? ENOSPC : 0);
    EXPECT_EQ(files.Get("f"),
              "\"a\"\r\n\"b\"\r\n\"3\"\r\n" + theirs + (fails ? "" : "\"2\"\r\n\"1\"\r\n"));
  }
}

}  // namespace
}  // namespace nimbrel
