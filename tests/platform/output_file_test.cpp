// A command's output file: in place whole, or the earlier file as it was.
#include "platform/output_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace nimbrel {
namespace {

namespace fs = std::filesystem;

// Checks output files in a real folder that is made new for each test and removed after it. The
// tests create an output, write to it, then either drop it or put it in place, and compare the
// contents and names found in the folder with what was there before.
class OutputFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, since mkdtemp puts the name it chose over the X's.
    char name[] = "/tmp/nimbrel-output-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    folder_ = name;
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Path(const char* name) const { return (folder_ / name).string(); }
  void Put(const char* name, const std::string& text) const {
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }
  std::string Get(const char* name) const {
    std::ifstream file(folder_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
      names.push_back(entry.path().filename().string());
    // A directory is listed in no set order, so the names are sorted to compare the same on each
    // run.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder_;
};

TEST_F(OutputFolder, InPlaceOnlyWhenPutThere) {
  Put("chart.svg", "earlier");
  int failure = 0;
  {
    // The inner block ends this file's life without PutInPlace, which must leave neither the
    // half-written text nor a stray name in the folder.
    const auto file = OutputFile::Create(Path("chart.svg"), failure);
    ASSERT_TRUE(file) << failure;
    EXPECT_EQ(file->Write("half a pic"), 0);
  }
  EXPECT_EQ(Get("chart.svg"), "earlier");
  EXPECT_EQ(Names(), std::vector<std::string>{"chart.svg"});
  const auto file = OutputFile::Create(Path("chart.svg"), failure);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Write("the whole picture"), 0);
  EXPECT_EQ(file->PutInPlace(), 0);
  EXPECT_EQ(Get("chart.svg"), "the whole picture");
  EXPECT_EQ(Names(), std::vector<std::string>{"chart.svg"});
}

// A link is replaced by the new file; what it pointed at stays as it was.
TEST_F(OutputFolder, ALinkIsReplacedNotWrittenThrough) {
  Put("weather.dat", "the diary");
  // The target is relative, so it is looked up from the link's own folder, not the working one.
  fs::create_symlink("weather.dat", folder_ / "link.svg");
  EXPECT_EQ(IdentityOf(Path("link.svg")), IdentityOf(Path("weather.dat")));
  // Two missing identities would also compare equal, so this shows that the match above is of real
  // ones.
  EXPECT_NE(IdentityOf(Path("link.svg")), std::nullopt);
  int failure = 0;
  const auto file = OutputFile::Create(Path("link.svg"), failure);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Write("<svg/>"), 0);
  EXPECT_EQ(file->PutInPlace(), 0);
  EXPECT_EQ(Get("weather.dat"), "the diary");
  // This looks at the name itself, while Get would follow a link and could not tell the two apart.
  EXPECT_FALSE(fs::is_symlink(folder_ / "link.svg"));
  EXPECT_EQ(Get("link.svg"), "<svg/>");
}

// A refused Create gives nothing back and leaves the errno value in failure.
TEST_F(OutputFolder, AFolderOrAMissingOneIsRefusedAndADeviceWrittenStraight) {
  int failure = 0;
  EXPECT_FALSE(OutputFile::Create(folder_.string(), failure));
  EXPECT_EQ(failure, EISDIR);
  EXPECT_FALSE(OutputFile::Create(Path("no/chart.svg"), failure));
  EXPECT_EQ(failure, ENOENT);
  const auto device = OutputFile::Create("/dev/null", failure);
  ASSERT_TRUE(device);
  EXPECT_EQ(device->Write("gone"), 0);
  EXPECT_EQ(device->PutInPlace(), 0);
  // Had the output been renamed over the device, a regular file would stand here.
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_EQ(IdentityOf(Path("missing")), std::nullopt);
}

}  // namespace
}  // namespace nimbrel
