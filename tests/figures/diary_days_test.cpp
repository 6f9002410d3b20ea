// The diary's days kept by date: in calendar order whatever the order of
// the file, the last record of a date standing, and only the period asked
// for kept.
#include "figures/diary_days.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nimbrel {
namespace {

DiaryRecord Day(int month, int day, const std::string& year, const std::string& high) {
  return {std::to_string(month), std::to_string(day), year, "", "", "", high, "", "", ""};
}

// Each day kept as "1993-01-05 50".
std::vector<std::string> Kept(const DiaryDays& days) {
  std::vector<std::string> kept;
  days.InOrder([&](const DatedDay& day) {
    kept.push_back(IsoDate(day.date) + " " + std::to_string(*day.figures.high / kBillion));
  });
  return kept;
}

TEST(ClimateDiaryDays, CalendarOrderWhateverTheFileOrder) {
  DiaryDays days;
  // a whole month backwards, then the first half again with new highs
  for (int day = 31; day >= 1; --day) days.Add(Day(1, day, "1993", std::to_string(day)));
  for (int day = 1; day <= 15; ++day) days.Add(Day(1, day, "1993", std::to_string(100 + day)));
  // days spread over years and months, out of order
  for (const auto& [month, day, year] : {std::tuple{12, 31, "0000"},
                                         {2, 29, "2000"},
                                         {7, 4, "9999"},
                                         {3, 1, "2000"},
                                         {2, 28, "2000"}}) {
    days.Add(Day(month, day, year, "1"));
  }
  const std::vector<std::string> kept = Kept(days);
  ASSERT_EQ(kept.size(), 36u);
  EXPECT_EQ(kept.front(), "0000-12-31 1");
  EXPECT_EQ(kept[1], "1993-01-01 101");
  EXPECT_EQ(kept[15], "1993-01-15 115");
  EXPECT_EQ(kept[16], "1993-01-16 16");
  EXPECT_EQ(kept[31], "1993-01-31 31");
  EXPECT_EQ(kept[32], "2000-02-28 1");
  EXPECT_EQ(kept[33], "2000-02-29 1");
  EXPECT_EQ(kept.back(), "9999-07-04 1");
  EXPECT_EQ(days.records(), 51u);
  EXPECT_EQ(days.unread(), 0u);
}

// A month's room grows where it stands while its days come in order, and
// moves when another month's room was carved after it; either way, and
// across the large pieces the rooms are carved from, every day keeps its
// readings.
TEST(ClimateDiaryDays, DaysKeepTheirReadingsAsTheirMonthsGrow) {
  DiaryDays days;
  // Adds the day; "1000-01-01 1" for it.
  const auto add = [&](int year, int month, int day, int high) {
    days.Add(Day(month, day, std::to_string(year), std::to_string(high)));
    return IsoDate({year, month, day}) + " " + std::to_string(high);
  };
  std::vector<std::string> expected;
  int high = 0;
  for (int year = 1000; year < 1100; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= DaysInMonth(year, month); ++day) {
        expected.push_back(add(year, month, day, ++high % 97));
      }
    }
  }
  // two months given in turn, a day of each
  std::vector<std::string> february;
  for (int day = 1; day <= 28; ++day) {
    expected.push_back(add(2000, 1, day, day));
    february.push_back(add(2000, 2, day, 50 + day));
  }
  expected.insert(expected.end(), february.begin(), february.end());
  EXPECT_EQ(Kept(days), expected);
}

TEST(ClimateDiaryDays, OnlyThePeriodAskedForIsKept) {
  DiaryDays year(1993);
  DiaryDays january(std::nullopt, 1);
  DiaryDays both(1993, 1);
  for (DiaryDays* days : {&year, &january, &both}) {
    days->Add(Day(1, 5, "93", "1"));
    days->Add(Day(2, 5, "93", "2"));
    days->Add(Day(1, 5, "94", "3"));
    days->Add(Day(2, 30, "93", "4"));  // no such day
  }
  EXPECT_EQ(Kept(year), (std::vector<std::string>{"1993-01-05 1", "1993-02-05 2"}));
  EXPECT_EQ(Kept(january), (std::vector<std::string>{"1993-01-05 1", "1994-01-05 3"}));
  EXPECT_EQ(Kept(both), (std::vector<std::string>{"1993-01-05 1"}));
  EXPECT_EQ(year.records(), 4u);
  EXPECT_EQ(year.unread(), 1u);
}

TEST(ClimateDiaryDays, AMonthKeepsEachDaysReadings) {
  DiaryDays days;
  days.Add({"3", "2", "93", "29.9", "", "", "40", "-5.5", " T", " Y"});
  days.Add({"3", "1", "93", "", "", "", "", "", "0.25", " N"});
  std::vector<DayFigures> figures;
  days.InOrder([&](const DatedDay& day) { figures.push_back(day.figures); });
  ASSERT_EQ(figures.size(), 2u);
  EXPECT_FALSE(figures[0].high || figures[0].low || figures[0].barometer);
  EXPECT_EQ(figures[0].precip, kBillion / 4);
  EXPECT_FALSE(figures[0].trace || figures[0].snow);
  EXPECT_EQ(figures[1].high, 40 * kBillion);
  EXPECT_EQ(figures[1].low, -5'500'000'000);
  EXPECT_EQ(figures[1].barometer, 29'900'000'000);
  EXPECT_EQ(figures[1].precip, 0);
  EXPECT_TRUE(figures[1].trace && figures[1].snow);
}

// A month keeps its days small while every reading has three decimals or
// fewer and fits 32 bits as thousandths; the first day that does not makes
// all its days wide, and every reading stays exact either way, those at
// the edge of the small form too.
TEST(ClimateDiaryDays, EveryReadingStaysExactWhateverFormItsMonthTakes) {
  // The day's high and precipitation both `reading`.
  const auto add = [](DiaryDays& days, int day, const std::string& reading) {
    days.Add({"1", std::to_string(day), "93", "29.921", "", "", reading, "-40.5", reading, ""});
  };
  for (const std::string odd : {"2147483.647", "-2147483.646", "-2147483.647", "-2147483.648",
                                "2147483.648", "72.0001", "999999999.999999999"}) {
    SCOPED_TRACE(odd);
    DiaryDays days;
    for (int day = 12; day >= 2; day -= 2) add(days, day, std::to_string(day) + ".125");
    add(days, 7, odd);
    add(days, 4, "4.5");  // a day given again after it
    add(days, 13, "13");
    std::vector<std::string> kept;
    days.InOrder([&](const DatedDay& day) {
      const DayFigures& f = day.figures;
      EXPECT_EQ(f.low, -40'500'000'000);
      EXPECT_EQ(f.barometer, 29'921'000'000);
      // no precipitation is below zero
      EXPECT_EQ(f.precip, *f.high < 0 ? std::nullopt : f.high);
      EXPECT_FALSE(f.trace);
      kept.push_back(std::to_string(day.date.day) + " " + std::to_string(*f.high));
    });
    EXPECT_EQ(kept,
              (std::vector<std::string>{"2 2125000000", "4 4500000000", "6 6125000000",
                                        "7 " + std::to_string(*ReadNumber(odd)), "8 8125000000",
                                        "10 10125000000", "12 12125000000", "13 13000000000"}));
  }
}

}  // namespace
}  // namespace nimbrel
