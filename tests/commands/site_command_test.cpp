// The diary as a web site: the pages it makes and what each shows, the
// figures as the summary's JSON gives them, only changed pages written
// again, and the folders and diaries it refuses.
#include "commands/site_command.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "commands/summary_command.h"
#include "common/exit_status.h"
#include "support/memory_command_host.h"

namespace nimbrel {
namespace {

using testing::MemoryCommandHost;

// month, day, year, barometer, dry bulb, wet bulb, high, low, precip, snow
DiaryRecord Day(const std::string& month, const std::string& day, const std::string& year,
                const std::string& high, const std::string& low, const std::string& precip) {
  return {month, day, year, "30.00", "moot", "moot", high, low, precip, " N"};
}

std::vector<DiaryRecord> TwoYears() {
  return {Day("12", "30", "92", "40", "20", "0.10"), Day("12", "31", "92", "45", "25", "T"),
          Day("1", "1", "93", "30", "10", "1.25"), Day("1", "3", "93", "--", "12", "0.00"),
          Day("7", "7", "93", "99", "88", "0.02")};
}

int Site(MemoryCommandHost& host, std::vector<std::string_view> words = {"site"}) {
  std::vector<std::string_view> arguments = std::move(words);
  return RunSite(arguments, host);
}

std::set<std::string> Names(const MemoryCommandHost& host) {
  std::set<std::string> names;
  for (const auto& [name, bytes] : host.pages) names.insert(name);
  return names;
}

TEST(SiteCommand, MakesAPageForEachYearAndMonthAndLinksThemAll) {
  MemoryCommandHost host;
  host.records = TwoYears();
  ASSERT_EQ(Site(host), kDoneStatus) << host.error;
  const std::set<std::string> expected = {
      "site/index.html",   "site/records.html", "site/style.css", "site/1992.html",
      "site/1992.svg",     "site/1993.html",    "site/1993.svg",  "site/1992-12.html",
      "site/1993-01.html", "site/1993-07.html", "site/site.json"};
  EXPECT_EQ(Names(host), expected);
  EXPECT_EQ(host.error, "nimbrel: site: 10 of 10 pages written\n");
  EXPECT_EQ(host.output, "");
  // Every link between the pages names a page of the site.
  const std::regex link("href=\"([^\"#]*)");
  for (const auto& [name, bytes] : host.pages) {
    for (std::sregex_iterator it(bytes.begin(), bytes.end(), link), end; it != end; ++it) {
      EXPECT_TRUE(expected.contains("site/" + (*it)[1].str())) << name << " links " << (*it)[1];
    }
  }
  const std::string& index = host.pages["site/index.html"];
  // The latest month's days so far, to the last one the diary holds.
  EXPECT_NE(index.find("<caption>July 1993 day by day"), std::string::npos);
  EXPECT_NE(index.find("<th scope=\"row\">7</th><td>99.0</td>"), std::string::npos);
  EXPECT_EQ(index.find("<th scope=\"row\">8</th>"), std::string::npos);
  for (const std::string_view linked : {"1992.html", "1993-07.html", "records.html", "1993.svg"}) {
    EXPECT_NE(index.find(linked), std::string::npos) << linked;
  }
}

// Each page is a whole document a screen reader can walk: its language, a
// title, captions, header cells with their scope, a chart with a title.
TEST(SiteCommand, PagesCarryTheirLanguageTitleCaptionsAndChartTitles) {
  MemoryCommandHost host;
  host.records = TwoYears();
  ASSERT_EQ(Site(host), kDoneStatus);
  for (const auto& [name, bytes] : host.pages) {
    if (!name.ends_with(".html")) continue;
    SCOPED_TRACE(name);
    EXPECT_TRUE(bytes.starts_with("<!DOCTYPE html>\n<html lang=\"en\">"));
    EXPECT_TRUE(bytes.ends_with("</html>\n"));
    EXPECT_NE(bytes.find("<title>"), std::string::npos);
    EXPECT_NE(bytes.find("href=\"style.css\""), std::string::npos);
    EXPECT_EQ(bytes.find("<script"), std::string::npos);
    EXPECT_EQ(bytes.find("http"), std::string::npos);
    EXPECT_EQ(bytes.find("<th>"), std::string::npos);  // every header cell has its scope
    EXPECT_EQ(bytes.find("<table>\n<caption>") == std::string::npos,
              bytes.find("<table") == std::string::npos);
  }
  const std::string& july = host.pages["site/1993-07.html"];
  EXPECT_NE(
      july.find("<svg class=\"chart\" width=\"640\" height=\"272\" viewBox=\"0 0 640.0 272.0\" "
                "role=\"img\"><title>Each "
                "day of July 1993"),
      std::string::npos);
  EXPECT_NE(host.pages["site/1993.html"].find("<img class=\"chart\" src=\"1993.svg\""),
            std::string::npos);
}

// The figures of a page are those of summary --format json, digit for digit.
TEST(SiteCommand, FiguresAreTheSummaryJsonFigures) {
  const struct {
    std::vector<std::string_view> options;  // of both commands
    int figures;                            // of each entry
  } cases[] = {
      {{"--units", "us"}, 26},
      {{"--units", "metric", "--degree-days", "nws"}, 26},
      {{"--normals", "diary"}, 26 + 13},  // each normal and departure too
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options.back());
    MemoryCommandHost host;
    host.records = TwoYears();
    std::vector<std::string_view> site = c.options;
    site.push_back("site");
    ASSERT_EQ(Site(host, site), kDoneStatus);
    std::vector<std::string_view> json = c.options;
    json.insert(json.end(), {"--format", "json"});
    ASSERT_EQ(RunSummary(json, host), kDoneStatus);
    // A month's entry, or a year's, which has no month.
    const std::regex entry("\\{\"year\": (\\d+)(, \"month\": (\\d+))?, ([^}]*)\\}");
    const std::regex member("\"(\\w+)\": (\"[^\"]*\"|[^,]+)");
    int compared = 0;
    for (std::sregex_iterator it(host.output.begin(), host.output.end(), entry), end; it != end;
         ++it) {
      const std::string year = (*it)[1], month = (*it)[3];
      const std::string period =
          month.empty() ? year : year + (month.size() == 1 ? "-0" : "-") + month;
      const std::string& page = host.pages["site/" + year + ".html"];
      // The entry's rows, in the temperature and the precipitation table.
      std::string rows;
      const std::string row = " data-period=\"" + period + "\">";
      for (std::size_t at = page.find(row); at != std::string::npos; at = page.find(row, at + 1)) {
        rows += page.substr(at, page.find("</tr>", at) - at);
      }
      ASSERT_FALSE(rows.empty()) << period;
      const std::string figures = (*it)[4];
      for (std::sregex_iterator m(figures.begin(), figures.end(), member), mend; m != mend; ++m) {
        std::string value = (*m)[2];
        if (value == "null") value = "--";
        if (value.front() == '"') value = value.substr(1, value.size() - 2);
        const std::string cell = "<td data-key=\"" + (*m)[1].str() + "\">";
        const std::size_t at = rows.find(cell);
        if (at == std::string::npos) continue;  // a figure the year's tables do not show
        EXPECT_EQ(rows.substr(at + cell.size(), value.size() + 5), value + "</td>")
            << period << " " << (*m)[1];
        ++compared;
      }
    }
    EXPECT_EQ(compared, 5 * c.figures);  // each figure of the 3 months and the 2 years
  }
}

TEST(SiteCommand, TheMonthDayByDayShowsTracesAndDaysNotHeld) {
  MemoryCommandHost host;
  host.records = TwoYears();
  ASSERT_EQ(Site(host), kDoneStatus);
  const std::string& december = host.pages["site/1992-12.html"];
  EXPECT_NE(december.find("<th scope=\"row\">1</th><td>M</td>"), std::string::npos);
  EXPECT_NE(december.find("<th scope=\"row\">31</th><td>45.0</td><td>25.0</td><td>35.0</td>"
                          "<td>30.0</td><td>0.0</td><td>T</td>"),
            std::string::npos);
  const std::string& january = host.pages["site/1993-01.html"];
  EXPECT_NE(january.find("<th scope=\"row\">3</th><td>--</td><td>12.0</td>"), std::string::npos);
  EXPECT_NE(january.find("&larr; December 1992"), std::string::npos);
  EXPECT_NE(january.find("July 1993 &rarr;"), std::string::npos);
}

// A rerun writes only the pages whose bytes change: after one more day,
// its month, its year and its chart, the records and the index. A page the
// site's record shows made from the same days, and left as it was, is not
// even made again.
TEST(SiteCommand, ARerunWritesOnlyThePagesThatChange) {
  MemoryCommandHost host;
  host.records = TwoYears();
  ASSERT_EQ(Site(host), kDoneStatus);
  host.pages_put.clear();
  host.pages_read.clear();
  host.error.clear();
  ASSERT_EQ(Site(host), kDoneStatus);
  EXPECT_TRUE(host.pages_put.empty());
  EXPECT_EQ(host.error, "nimbrel: site: 0 of 10 pages written\n");
  const std::set<std::string> made_every_time = {"site/site.json", "site/style.css",
                                                 "site/records.html", "site/index.html"};
  EXPECT_EQ(std::set<std::string>(host.pages_read.begin(), host.pages_read.end()), made_every_time);

  host.records->push_back(Day("7", "8", "93", "101", "80", "0.00"));
  host.error.clear();
  ASSERT_EQ(Site(host), kDoneStatus);
  const std::set<std::string> put(host.pages_put.begin(), host.pages_put.end());
  EXPECT_EQ(put, (std::set<std::string>{"site/1993-07.html", "site/1993.html", "site/1993.svg",
                                        "site/records.html", "site/index.html", "site/site.json"}));
  EXPECT_EQ(host.error, "nimbrel: site: 5 of 10 pages written\n");
}

// A page changed since it was written, or a record that does not read,
// and the pages are made again: each is as a first run makes it.
TEST(SiteCommand, APageChangedSinceOrABadRecordIsMadeAgain) {
  MemoryCommandHost first;
  first.records = TwoYears();
  ASSERT_EQ(Site(first), kDoneStatus);
  for (const std::string_view spoilt : {"site/1993-01.html", "site/site.json"}) {
    SCOPED_TRACE(spoilt);
    MemoryCommandHost host;
    host.records = TwoYears();
    host.pages = first.pages;
    host.page_times = first.page_times;
    host.pages[std::string(spoilt)] = "edited by hand";
    host.page_times[std::string(spoilt)] = 1000;
    ASSERT_EQ(Site(host), kDoneStatus);
    // The record names the page's new stamp; every page is as it was made.
    host.pages.erase("site/site.json");
    std::map<std::string, std::string> made = first.pages;
    made.erase("site/site.json");
    EXPECT_EQ(host.pages, made);
    EXPECT_EQ(std::set<std::string>(host.pages_put.begin(), host.pages_put.end()),
              (std::set<std::string>{std::string(spoilt), "site/site.json"}));
  }
}

TEST(SiteCommand, RefusesWhatItCannotWrite) {
  const struct {
    std::vector<std::string_view> words;
    std::string refused;  // why the folder does not open, if it does not
    std::string opened;   // the diary, when a page name is it
    int status;
    std::string first_line;
  } cases[] = {
      {{}, "", "", kUsageStatus, "nimbrel: site needs the folder to write"},
      {{"a", "b"}, "", "", kUsageStatus, "nimbrel: site takes one folder"},
      {{"site"}, "Not a directory", "", kFileStatus, "nimbrel: site: Not a directory"},
      {{"site"}, "Permission denied", "", kFileStatus, "nimbrel: site: Permission denied"},
      {{"--file", "site/index.html", "site"},
       "",
       "site/index.html",
       kUsageStatus,
       "nimbrel: 'site/index.html' is the diary being read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first_line);
    MemoryCommandHost host;
    host.records = TwoYears();
    host.folder_refused = c.refused;
    std::vector<std::string_view> arguments = c.words;
    if (!c.opened.empty()) host.opened = c.opened;
    EXPECT_EQ(RunSite(arguments, host), c.status);
    EXPECT_EQ(host.error.substr(0, host.error.find('\n')), c.first_line);
    EXPECT_TRUE(host.pages.empty());
  }
}

// A page that cannot be written: said, and no page after it made, nor the
// record, so that the next run makes them all again.
TEST(SiteCommand, AFailedPutStopsTheRest) {
  MemoryCommandHost host;
  host.records = TwoYears();
  host.page_unwritable = "site/1993-01.html";
  EXPECT_EQ(Site(host), kFileStatus);
  EXPECT_EQ(host.error, "nimbrel: site/1993-01.html: No space left on device\n");
  EXPECT_EQ(host.pages_put, (std::vector<std::string>{"site/style.css", "site/1992-12.html"}));
}

// A diary with a bad record: the pages of the rest, the record named.
TEST(SiteCommand, ABadRecordIsNamedAfterThePagesOfTheRest) {
  MemoryCommandHost host;
  host.records = TwoYears();
  host.end.problem = "record 6: the last record ends inside a field";
  EXPECT_EQ(Site(host), kFileStatus);
  EXPECT_EQ(host.pages.size(), 11u);  // and the site's record
  EXPECT_EQ(host.error,
            "nimbrel: site: 10 of 10 pages written\n"
            "nimbrel: weather.dat: record 6: the last record ends inside a field\n");
}

}  // namespace
}  // namespace nimbrel
