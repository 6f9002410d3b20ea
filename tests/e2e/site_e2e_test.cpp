// The web site of the diary through the built program: every page put in
// place whole, a rerun that leaves unchanged pages as they were, a link at
// a page's name replaced, the metric limits, and the folders it cannot write.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/support/plain_run.h"

namespace nimbrel::e2e {
namespace {

namespace fs = std::filesystem;

std::string Record(int month, int day, int high, int low, const std::string& precip) {
  return "\"" + std::to_string(month) + "\",\"" + std::to_string(day) + "\",\"93\",\"30.00\"," +
         "\"moot\",\"moot\",\"" + std::to_string(high) + "\",\"" + std::to_string(low) + "\",\"" +
         precip + "\",\" N\"\r\n";
}

// A folder of its own holding a diary of two months of 1993.
class SiteFolder {
 public:
  SiteFolder() {
    std::string pattern = (fs::temp_directory_path() / "nimbrel-site-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a folder";
    path_ = pattern;
    std::ofstream(path_ / "weather.dat", std::ios::binary)
        << Record(6, 1, 80, 60, "0.10") << Record(6, 2, 82, 61, " T")
        << Record(7, 1, 90, 70, "0.00");
  }
  ~SiteFolder() { fs::remove_all(path_); }
  SiteFolder(const SiteFolder&) = delete;
  SiteFolder& operator=(const SiteFolder&) = delete;
  fs::path path() const { return path_; }
  void AddDay(const std::string& record) {
    std::ofstream(path_ / "weather.dat", std::ios::binary | std::ios::app) << record;
  }

 private:
  fs::path path_;
};

PlainRun Site(const SiteFolder& folder, const std::vector<std::string>& arguments) {
  std::vector<std::string> words = {"site"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  return RunWithoutTerminal(words, {}, kPatience, folder.path().string());
}

// Each file of `site` by name, with its modification time.
std::map<std::string, fs::file_time_type> Times(const fs::path& site) {
  std::map<std::string, fs::file_time_type> times;
  for (const auto& entry : fs::directory_iterator(site)) {
    times[entry.path().filename().string()] = fs::last_write_time(entry.path());
  }
  return times;
}

TEST(SiteEndToEnd, ARerunAfterADayRewritesOnlyThePagesItChanges) {
  SiteFolder folder;
  const PlainRun first = Site(folder, {"out"});
  ASSERT_EQ(first.exit_status, 0) << first.standard_error;
  EXPECT_EQ(first.standard_error, "nimbrel: out: 7 of 7 pages written\n");
  const fs::path site = folder.path() / "out";
  const std::set<std::string> pages = {"site.json", "index.html", "records.html", "style.css",
                                       "1993.html", "1993.svg",   "1993-06.html", "1993-07.html"};
  std::set<std::string> names;
  for (const auto& [name, time] : Times(site)) names.insert(name);
  EXPECT_EQ(names.size(), 8u);  // and the site's record; no temporary file is left beside them
  for (const auto& name : names) EXPECT_TRUE(pages.contains(name)) << name;
  EXPECT_EQ(fs::status(site / "index.html").permissions() & fs::perms::others_read,
            fs::perms::others_read);

  // Every page made old, then a day added to July.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
  for (const auto& [name, time] : Times(site)) fs::last_write_time(site / name, old);
  folder.AddDay(Record(7, 2, 95, 72, "0.50"));
  const PlainRun second = Site(folder, {"out"});
  ASSERT_EQ(second.exit_status, 0) << second.standard_error;
  EXPECT_EQ(second.standard_error, "nimbrel: out: 5 of 7 pages written\n");
  std::set<std::string> changed;
  for (const auto& [name, time] : Times(site)) {
    if (time != old) changed.insert(name);
  }
  EXPECT_EQ(changed, (std::set<std::string>{"1993-07.html", "1993.html", "1993.svg", "records.html",
                                            "index.html", "site.json"}));
  // Run again on the same days, the record says every page is as made.
  const PlainRun third = Site(folder, {"out"});
  EXPECT_EQ(third.standard_error, "nimbrel: out: 0 of 7 pages written\n");
}

// A link where a page goes is replaced by the page; what it led to stays.
TEST(SiteEndToEnd, ALinkAtAPageNameIsReplacedNotWrittenThrough) {
  SiteFolder folder;
  const fs::path site = folder.path() / "out";
  fs::create_directory(site);
  std::ofstream(folder.path() / "elsewhere.txt") << "kept\n";
  fs::create_symlink(folder.path() / "elsewhere.txt", site / "index.html");
  const PlainRun run = Site(folder, {"out"});
  ASSERT_EQ(run.exit_status, 0) << run.standard_error;
  EXPECT_FALSE(fs::is_symlink(site / "index.html"));
  std::ifstream kept(folder.path() / "elsewhere.txt");
  std::stringstream text;
  text << kept.rdbuf();
  EXPECT_EQ(text.str(), "kept\n");
}

// A metric site heads its counts with the limits counted, 32.2 and -17.8 C
// (90 and 0 F), as the summary does.
TEST(SiteEndToEnd, MetricPagesGiveTheLimitsAsCounted) {
  SiteFolder folder;
  const PlainRun run = Site(folder, {"--units", "metric", "out"});
  ASSERT_EQ(run.exit_status, 0) << run.standard_error;
  const auto page = [&](const std::string& name) {
    std::ifstream file(folder.path() / "out" / name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  };
  const std::string year = page("1993.html");
  EXPECT_NE(year.find("High &ge;32.2"), std::string::npos) << year;
  EXPECT_NE(year.find("Low &le;-17.8"), std::string::npos) << year;
  const std::string july = page("1993-07.html");
  EXPECT_NE(july.find("Days of a high &ge;32.2"), std::string::npos) << july;
  EXPECT_NE(july.find("Days of a low &le;-17.8"), std::string::npos) << july;
}

// A new site ended part way by a signal: what it had made is in place
// under the folder's own name, every page whole, and nothing is left
// under a temporary name, wherever the signal comes.
TEST(SiteEndToEnd, ASignalPartWayLeavesTheNewFolderInPlaceWithWholePages) {
  SiteFolder folder;
  {
    std::ofstream diary(folder.path() / "weather.dat", std::ios::binary);
    for (int year = 1900; year < 2000; ++year) {
      for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 28; ++day) {
          diary << "\"" << month << "\",\"" << day << "\",\"" << year
                << "\",\"30.00\",\"moot\",\"moot\",\"" << 50 + day << "\",\"" << 30 + month
                << "\",\"0.10\",\" N\"\r\n";
        }
      }
    }
  }
  const auto left_beside = [](const fs::path& where) {
    std::vector<std::string> temporary;
    for (const auto& entry : fs::directory_iterator(where)) {
      if (entry.path().filename().string().starts_with(".nimbrel-")) {
        temporary.push_back(entry.path().string());
      }
    }
    return temporary;
  };
  const fs::path site = folder.path() / "out";
  for (const char* delay : {"0", "0.01", "0.03", "0.06"}) {
    SCOPED_TRACE(delay);
    fs::remove_all(site);
    const PlainRun run =
        RunInShell(std::string("\"$0\" site out & sleep ") + delay + "; kill -TERM $!; wait $!",
                   folder.path());
    EXPECT_TRUE(run.exit_status == 0 || run.exit_status == 128 + SIGTERM) << run.standard_error;
    EXPECT_EQ(left_beside(folder.path()), std::vector<std::string>());
    if (!fs::exists(site)) continue;
    EXPECT_EQ(left_beside(site), std::vector<std::string>());
    for (const auto& entry : fs::directory_iterator(site)) {
      if (entry.path().extension() != ".html") continue;
      std::ifstream file(entry.path());
      std::stringstream text;
      text << file.rdbuf();
      EXPECT_TRUE(text.str().ends_with("</html>\n")) << entry.path();
    }
  }
}

TEST(SiteEndToEnd, AFolderItCannotWriteGetsNothing) {
  SiteFolder folder;
  std::ofstream(folder.path() / "a-file") << "x";
  const struct {
    std::string folder;
    std::string message;
  } cases[] = {
      {"a-file", "nimbrel: a-file: Not a directory\n"},
      {"missing/out", "nimbrel: missing/out: No such file or directory\n"},
  };
  for (const auto& c : cases) {
    const PlainRun run = Site(folder, {c.folder});
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.standard_error, c.message);
  }
  EXPECT_FALSE(fs::exists(folder.path() / "missing"));
}

}  // namespace
}  // namespace nimbrel::e2e
