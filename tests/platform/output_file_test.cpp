// A command's output file: in place whole, or the earlier file as it was.
#include "platform/output_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace nimbrel {
namespace {

namespace fs = std::filesystem;

class OutputFolder : public ::testing::Test {
 protected:
  void SetUp() override {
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
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder_;
};

TEST_F(OutputFolder, InPlaceOnlyWhenPutThere) {
  Put("chart.svg", "earlier");
  int failure = 0;
  {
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
  fs::create_symlink("weather.dat", folder_ / "link.svg");
  EXPECT_EQ(IdentityOf(Path("link.svg")), IdentityOf(Path("weather.dat")));
  EXPECT_NE(IdentityOf(Path("link.svg")), std::nullopt);
  int failure = 0;
  const auto file = OutputFile::Create(Path("link.svg"), failure);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Write("<svg/>"), 0);
  EXPECT_EQ(file->PutInPlace(), 0);
  EXPECT_EQ(Get("weather.dat"), "the diary");
  EXPECT_FALSE(fs::is_symlink(folder_ / "link.svg"));
  EXPECT_EQ(Get("link.svg"), "<svg/>");
}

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
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_EQ(IdentityOf(Path("missing")), std::nullopt);
}

// Among many names in a folder, the first that is a file: through a link,
// or by a name in another case where its own holds nothing.
TEST_F(OutputFolder, TheFirstOfManyNamesThatIsAFileIsFoundInAnyCase) {
  Put("weather.dat", "the diary");
  Put("index.html", "another page");
  fs::create_directory(folder_ / "pages");
  Put("pages/INDEX.HTML", "another page");
  fs::create_symlink("../weather.dat", folder_ / "pages/1993.SVG");
  const FileIdentity diary = *IdentityOf(Path("weather.dat"));
  const struct {
    std::string folder;
    std::vector<std::string> names;
    std::optional<std::size_t> found;
  } cases[] = {
      {Path("pages"), {"style.css", "index.html", "1993.svg", "records.html"}, 2},
      {Path("pages") + "/", {"1993.html", "1993.svg"}, 1},
      {Path("pages"), {"style.css", "index.html", "1993.html"}, std::nullopt},
      {folder_.string(), {"index.html", "pages", "WEATHER.DAT"}, 2},
      {Path("missing"), {"weather.dat", "index.html"}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder + " " + c.names.back());
    EXPECT_EQ(FirstInAnyCase(c.folder, c.names, diary), c.found);
  }
}

}  // namespace
}  // namespace nimbrel
