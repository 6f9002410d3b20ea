// NOAA's GHCN-Daily ".dly" lines read into diary days.
#include "station_data/ghcn_daily.h"

#include <gtest/gtest.h>

#include "station_data/station_format.h"
#include "station_data/stored_lines.h"

namespace nimbrel {
namespace {

// The lines into `days` by one reader, as an import reads a file.
void ReadDly(const std::vector<std::string>& lines, ImportedDays& days) {
  GhcnDailyReader reader;
  std::optional<ImportProblem> problem;
  for (const std::string& line : lines) reader.ReadLine(line, days, problem);
  reader.Finish(days, problem);
}

ImportedDays ReadFixture(std::optional<std::string> station) {
  ImportedDays days(std::move(station));
  ReadDly(Lines(FixtureText("two_stations.dly")), days);
  return days;
}

TEST(GhcnDaily, TheFixturesFirstStationGivesItsDaysWithEveryFlag) {
  const ImportedDays days = ReadFixture("USC00000001");
  EXPECT_EQ(StoredLines(days.days()),
            (std::vector<std::string>{
                // 12.8 and -1.7 C, no precipitation: a US station's
                // temperatures in whole degrees F, as they were read
                R"("1","1","12","-----","moot","moot","55","29","0.0","---")",
                // 13.1 and 2.0 C, 10.9 mm
                R"("1","2","12","-----","moot","moot","56","36","0.43"," N")",
                // -40 C, a trace of rain and a trace of snow
                R"("1","3","12","-----","moot","moot","-40","-49"," T"," N")",
                // 0 and -0.5 C, 101.6 mm of which 25 mm of snow
                R"("1","4","12","-----","moot","moot","32","31","4"," Y")",
                // the 5th had only values that failed their quality checks;
                // the 28th's precipitation is missing: no reading
                R"("2","28","12","-----","moot","moot","41","","--","---")",
                // 29 February exists in 2012; the 30th's value is passed over
                R"("2","29","12","-----","moot","moot","43","","0.0","---")",
            }));
  EXPECT_EQ(days.dropped(), 2u);
  EXPECT_EQ(days.unread(), 0u);
  EXPECT_FALSE(days.SeveralPlaces());
}

TEST(GhcnDaily, AFileOfTwoStationsNeedsAChoice) {
  const ImportedDays unchosen = ReadFixture(std::nullopt);
  EXPECT_TRUE(unchosen.SeveralPlaces());
  EXPECT_EQ(unchosen.places(), (std::vector<std::string>{"USC00000001", "USW00000002"}));
  const ImportedDays second = ReadFixture("USW00000002");
  EXPECT_EQ(StoredLines(second.days()),
            (std::vector<std::string>{
                R"("1","1","12","-----","moot","moot","68","","--","---")",
                R"("2","1","12","-----","moot","moot","--","14","--","---")",
            }));
}

TEST(GhcnDaily, ALineThatDoesNotReadIsCountedAndAddsNothing) {
  const std::string good = Lines(FixtureText("two_stations.dly")).front();
  std::string bad_value = good;
  bad_value.replace(21 + 8 * 20, 5, "  1x3");  // the 21st day's value
  const std::string cut = good.substr(0, 25);
  for (const std::string& line : {bad_value, cut, std::string("hello")}) {
    ImportedDays days;
    ReadDly({good, line}, days);
    EXPECT_EQ(days.days().size(), 4u) << line;
    EXPECT_EQ(days.named_unread(), std::vector<std::size_t>{2}) << line;
  }
  // Trailing blanks may be cut off a line.
  ImportedDays days;
  std::string trimmed = good;
  trimmed.erase(trimmed.find_last_not_of(' ') + 1);
  ReadDly({trimmed}, days);
  EXPECT_EQ(days.unread(), 0u);
  EXPECT_EQ(days.days().size(), 4u);  // the 5th failed its quality check
}

TEST(GhcnDaily, TheFormatIsFoundFromTheFirstLine) {
  EXPECT_EQ(FormatOfFirstLine(Lines(FixtureText("two_stations.dly")).front()).name, "ghcn-dly");
  EXPECT_EQ(FormatOfFirstLine(Lines(FixtureText("noaa_daily.csv")).front()).name, "csv");
  EXPECT_EQ(FormatOfFirstLine("date,precipitation,temp_max,temp_min,wind,weather").name, "csv");
  EXPECT_EQ(FindStationFormat("csv"), &FormatOfFirstLine("date,high"));
  EXPECT_EQ(FindStationFormat("dly"), nullptr);
}

}  // namespace
}  // namespace nimbrel
