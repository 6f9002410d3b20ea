// Normals of the diary's own years: a month counts for a mean under the
// 3/5 rule and for a total only when no day misses it, and a year's normal
// is the mean or the sum of its months'.
#include "figures/normals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "figures/figure_units.h"

namespace nimbrel {
namespace {

// Every day of `month` in `year` but the days of `skipped`, each of the
// same high, low and precipitation.
void AddMonth(DiaryDays& days, int year, int month, const std::string& high, const std::string& low,
              const std::string& precip, std::vector<int> skipped = {}) {
  for (int day = 1; day <= DaysInMonth(year, month); ++day) {
    if (std::find(skipped.begin(), skipped.end(), day) != skipped.end()) continue;
    days.Add({std::to_string(month), std::to_string(day), std::to_string(year), "", "", "", high,
              low, precip, ""});
  }
}

std::string Shown(const std::optional<ExactFigure>& figure, Quantity quantity) {
  return figure ? ShownIn(*figure, quantity, Units::kUs).Text() : "none";
}

std::string ShownValueText(const FigureValue& value, Quantity quantity) {
  return Shown(value.number, quantity);
}

TEST(ClimateNormals, AMonthCountsOnlyWhereTheRulesKeepIt) {
  DiaryDays days;
  AddMonth(days, 2001, 1, "40", "20", "0.10");
  AddMonth(days, 2002, 1, "50", "30", "0.20", {10, 11, 12, 13});  // four in a row missing
  AddMonth(days, 2003, 1, "44", "24", "0.30", {5, 20});
  AddMonth(days, 2004, 1, "90", "70", "1.00");  // outside the years asked for
  const Normals normals = DiaryNormals(days, 2001, 2003);
  EXPECT_EQ(normals.first_year, 2001);
  EXPECT_EQ(normals.last_year, 2003);
  // The means of 2001 and 2003; the totals of 2001 alone.
  EXPECT_EQ(Shown(normals.Of(1, NormalKind::kHighMean), Quantity::kTemperature), "42.0");
  EXPECT_EQ(Shown(normals.Of(1, NormalKind::kMean), Quantity::kTemperature), "32.0");
  EXPECT_EQ(Shown(normals.Of(1, NormalKind::kPrecipTotal), Quantity::kPrecipitation), "3.10");
  EXPECT_EQ(Shown(normals.Of(1, NormalKind::kHdd), Quantity::kDegreeDays), "1085.0");
  EXPECT_EQ(Shown(normals.Of(2, NormalKind::kHighMean), Quantity::kTemperature), "none");
}

TEST(ClimateNormals, AYearIsSetAgainstTheMeanOrTheSumOfItsMonths) {
  DiaryDays days;
  AddMonth(days, 2001, 1, "40", "20", "0.10");
  AddMonth(days, 2001, 2, "50", "30", "0.10");
  AddMonth(days, 2002, 1, "42", "22", "0.20");
  AddMonth(days, 2002, 2, "54", "34", "0.00");
  const Normals normals = DiaryNormals(days, std::nullopt, std::nullopt);
  std::vector<YearFigures> years;
  EachYear(days, [&](const YearFigures& year) { years.push_back(year); });
  const YearFigures& year = years.at(1);
  const auto figure = [&](std::string_view key) {
    for (const NormalColumn& column : NormalColumns()) {
      if (column.key == key) {
        return ShownValueText(column.value(year.year, year.months, normals, false),
                              column.quantity);
      }
    }
    return std::string("no such key");
  };
  // The normal high (41 + 52) / 2 beside the mean of 59 days, 47.69; the
  // precipitation normal 4.65 + 1.40.
  EXPECT_EQ(figure("high_mean_normal"), "46.5");
  EXPECT_EQ(figure("high_mean_departure"), "1.2");
  EXPECT_EQ(figure("precip_total_normal"), "6.05");
  EXPECT_EQ(figure("precip_total_departure"), "0.15");
  EXPECT_EQ(figure("precip_total_percent"), "102");
}

// Under the strict rules a month of four days missing in a row has no mean
// and no total, so it has no departure of them either; leniently it has.
TEST(ClimateNormals, UnderTheStrictRulesADepartureGoesWithItsFigure) {
  DiaryDays days;
  AddMonth(days, 2001, 1, "40", "20", "0.10");
  AddMonth(days, 2002, 1, "50", "30", "0.20", {10, 11, 12, 13});
  const Normals normals = DiaryNormals(days, std::nullopt, std::nullopt);
  std::vector<YearFigures> years;
  EachYear(days, [&](const YearFigures& year) { years.push_back(year); });
  for (const YearFigures& year : years) EXPECT_EQ(year.months.size(), 1u);
  const PeriodFigures& month = years.at(1).months.at(0);
  const std::span<const PeriodFigures> months(&month, 1);
  for (const NormalColumn& column : NormalColumns()) {
    if (!column.key.ends_with("_departure") && !column.key.ends_with("_percent")) continue;
    const FigureValue lenient = column.value(month, months, normals, false);
    const FigureValue strict = column.value(month, months, normals, true);
    EXPECT_TRUE(lenient.number) << column.key;
    EXPECT_FALSE(strict.number) << column.key;
    EXPECT_TRUE(strict.left_out) << column.key;
  }
}

}  // namespace
}  // namespace nimbrel
