// The year's chart: lone days drawn as dots, a precipitation scale that
// ends just above the wettest day, the title naming the file, the units.
#include "commands/year_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/text_into.h"

namespace nimbrel {
namespace {

using testing::TextInto;

// Each record falls in January 1993, the year that Chart draws. A case that needs another month
// writes its record out in full.
DiaryRecord Day(int day, const std::string& high, const std::string& low,
                const std::string& precip) {
  return {"1", std::to_string(day), "93", "", "", "", high, low, precip, ""};
}

std::string Chart(const std::vector<DiaryRecord>& diary, std::string_view file = "weather.dat",
                  Units units = Units::kUs) {
  DiaryDays days(1993);
  for (const DiaryRecord& record : diary) days.Add(record);
  std::string svg;
  TextInto sink(svg);
  {
    // The inner block destroys out before svg is returned, so whatever the writer still does on
    // its way out has happened by then.
    TextOutput out(sink);
    WriteYearChart(days, 1993, file, {}, units, out);
  }
  return svg;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  // The search resumes one character after each match, so overlapping matches would count too:
  // "aa" is found twice in "aaa".
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// The labels of the precipitation scale, bottom to top.
std::vector<std::string> PrecipMarks(const std::string& svg) {
  // These attributes pick out the group of the precipitation scale. Without it group, end and at
  // are all npos, the loop does not run, and the empty result fails the caller's ASSERT_FALSE.
  const std::size_t group = svg.find("text-anchor=\"start\" fill=\"#3c9a5f\"");
  const std::size_t end = svg.find("</g>", group);
  std::vector<std::string> marks;
  for (std::size_t at = svg.find("dy=\"4\">", group); at < end;
       at = svg.find("dy=\"4\">", at + 1)) {
    // Seven is the length of the text searched for, so start is the label's first character; the
    // label runs to the next '<'.
    const std::size_t start = at + 7;
    marks.push_back(svg.substr(start, svg.find('<', start) - start));
  }
  return marks;
}

// Highs and lows are counted apart. In the second case the missing high leaves days 1 and 3 alone,
// two dots, while the three lows join up. In the third, January 1 gives a dot for each reading and
// December 31 one for its high.
TEST(ClimateChart, ADayAloneBetweenGapsIsADot) {
  const struct {
    const char* why;
    std::vector<DiaryRecord> diary;
    std::size_t dots;
  } cases[] = {
      {"three days in a row",
       {Day(1, "30", "10", ""), Day(2, "31", "11", ""), Day(3, "32", "12", "")},
       0},
      {"a high alone, a low beside others",
       {Day(1, "30", "10", ""), Day(2, "--", "11", ""), Day(3, "32", "12", "")},
       2},
      {"the first and the last day of the year",
       {Day(1, "30", "10", ""), {"12", "31", "93", "", "", "", "30", "--", "", ""}},
       3},
      {"no day", {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(Count(Chart(c.diary), "<circle "), c.dots);
  }
}

// The top is the next half inch, or the next 10 mm, at or above the wettest day: 1.25 gives 1.5,
// 1.50 stays, and 1.00 inch is 25.4 mm, which gives 30.
TEST(ClimateChart, ThePrecipitationScaleEndsJustAboveTheWettestDay) {
  const struct {
    const char* wettest;
    Units units;
    const char* last_mark;
  } cases[] = {
      {"1.25", Units::kUs, "1.5"},      {"0.30", Units::kUs, "0.5"},
      {"4.48", Units::kUs, "4.5"},      {"1.50", Units::kUs, "1.5"},
      {"12.0", Units::kUs, "12.0"},     {"0.0", Units::kUs, "0.5"},
      {"1.00", Units::kMetric, "30.0"}, {"0.10", Units::kMetric, "10.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wettest);
    // Day 1 has 0.01 in each case, so in the "0.0" row that is the wettest amount, and it rounds
    // up to 0.5.
    const std::vector<std::string> marks = PrecipMarks(
        Chart({Day(1, "30", "10", "0.01"), Day(2, "30", "10", c.wettest)}, "weather.dat", c.units));
    ASSERT_FALSE(marks.empty());
    EXPECT_EQ(marks.front(), "0.0");
    EXPECT_EQ(marks.back(), c.last_mark);
  }
}

TEST(ClimateChart, TheTitleNamesTheFileAndTheScalesTheirUnits) {
  const std::vector<DiaryRecord> diary = {Day(1, "30", "10", "0.5")};
  // The closing '<' pins the end of the title. A path shrinks to its last part, "&" is escaped for
  // the markup, a control byte is spelled out, and a byte that is not UTF-8 becomes U+FFFD.
  const std::pair<std::string_view, std::string_view> titles[] = {
      {"weather.dat", "Weather diary, 1993: weather.dat<"},
      {"/home/me/diaries/a&b.dat", "Weather diary, 1993: a&amp;b.dat<"},
      {"-", "Weather diary, 1993: standard input<"},
      {"odd\x1b[1m\xff.dat", "Weather diary, 1993: odd\\x1b[1m\xef\xbf\xbd.dat<"},
  };
  for (const auto& [file, title] : titles) {
    SCOPED_TRACE(std::string(file));
    EXPECT_NE(Chart(diary, file).find(title), std::string::npos);
  }
  const std::string us = Chart(diary);
  EXPECT_NE(us.find(">Temperature, \u00b0F<"), std::string::npos);
  EXPECT_NE(us.find(">Precipitation, inches<"), std::string::npos);
  const std::string metric = Chart(diary, "weather.dat", Units::kMetric);
  EXPECT_NE(metric.find(">Temperature, \u00b0C<"), std::string::npos);
  EXPECT_NE(metric.find(">Precipitation, mm<"), std::string::npos);
  // The low lies under -10, so the scale has to go on to its next mark.
  EXPECT_NE(metric.find(">-20<"), std::string::npos);  // 10 F is -12.2 C
}

}  // namespace
}  // namespace nimbrel
