// The folder of a site's pages: which page is a given file, by a link or a
// name in another case; a new folder seen only once it is put in place.
#include "platform/page_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/output_file.h"

namespace nimbrel {
namespace {

namespace fs = std::filesystem;

class PagesFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/nimbrel-pages-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    folder_ = name;
  }
  void TearDown() override { fs::remove_all(folder_); }
  void Put(const fs::path& name, const std::string& text) const {
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }

  fs::path folder_;
};

TEST_F(PagesFolder, TheFirstPageThatIsAFileIsFoundThroughALinkOrInAnyCase) {
  Put("weather.dat", "the diary");
  fs::create_directory(folder_ / "pages");
  Put("pages/INDEX.HTML", "another page");
  Put("pages/records.html", "another page");
  fs::create_symlink("../weather.dat", folder_ / "pages/1993.SVG");
  fs::create_symlink("../nowhere", folder_ / "pages/1994.svg");
  const FileIdentity diary = *IdentityOf((folder_ / "weather.dat").string());
  const struct {
    std::string folder;
    std::vector<std::string> names;
    std::optional<std::size_t> found;
  } cases[] = {
      {"pages", {"style.css", "index.html", "records.html", "1993.svg"}, 3},
      {"pages/", {"1994.svg", "1993.html", "1993.svg"}, 2},
      {"pages", {"style.css", "index.html", "1994.svg", "1993.html"}, std::nullopt},
      {"", {"index.html", "pages", "WEATHER.DAT"}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder + " " + c.names.back());
    int failure = 0;
    const auto folder = OpenPageFolderAt((folder_ / c.folder).string(), failure);
    ASSERT_TRUE(folder) << failure;
    EXPECT_EQ(folder->FirstThatIs(c.names, diary), c.found);
    // The stamps after: of a page's own file, none of a link.
    EXPECT_EQ(folder->Stamp("records.html").has_value(), c.folder.starts_with("pages"));
    EXPECT_EQ(folder->Stamp("1993.svg"), std::nullopt);
  }
}

// A new folder is filled where no reader looks for it, and is there under
// its name, with its pages, once put in place or given up.
TEST_F(PagesFolder, ANewFolderIsThereOnlyOncePutInPlace) {
  const fs::path site = folder_ / "site";
  int failure = 0;
  for (const bool put_in_place : {true, false}) {
    fs::remove_all(site);
    {
      const auto folder = OpenPageFolderAt(site.string() + "/", failure);
      ASSERT_TRUE(folder) << failure;
      EXPECT_EQ(folder->Page("index.html"), std::nullopt);
      PageStamp stamp;
      EXPECT_EQ(folder->Put("index.html", "<p>the page</p>", stamp), 0);
      EXPECT_EQ(stamp.size, 15u);
      EXPECT_EQ(folder->Page("index.html"), "<p>the page</p>");
      EXPECT_FALSE(fs::exists(site));
      if (put_in_place) {
        EXPECT_EQ(folder->PutInPlace(), 0);
      }
    }
    ASSERT_TRUE(fs::is_directory(site));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"site"});
    std::ifstream page(site / "index.html");
    std::string text;
    std::getline(page, text);
    EXPECT_EQ(text, "<p>the page</p>");
  }
}

}  // namespace
}  // namespace nimbrel
