// The records of the diary: for all time and for each calendar month, the
// highest and lowest high and low, the wettest day, and the wettest,
// driest, warmest and coldest month, each with its first date and how many
// share it; and each month of one year placed among the same months of
// every year. A month's mean counts when the WMO 3/5 rule keeps it, its
// total when no day of it misses the precipitation.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "figures/period_figures.h"

namespace nimbrel {

enum class RecordKind : std::size_t {
  kHighMax,
  kHighMin,
  kLowMax,
  kLowMin,
  kWettestDay,
  kWettestMonth,
  kDriestMonth,
  kWarmestMonth,
  kColdestMonth,
};

struct RecordForm {
  RecordKind kind;
  std::string_view key;    // in JSON and CSV
  std::string_view label;  // in the report
  Quantity quantity;
  bool highest;   // the highest value holds it, else the lowest
  bool of_month;  // a month's figure, dated by its month
};

// Every record, in the order they are shown.
std::span<const RecordForm> RecordForms();

// A record: its value, the first date that has it (a month's first day
// for a month's), and how many days or months have it.
struct Record {
  std::optional<ExactFigure> value;
  CalendarDate date;
  int sharing = 0;
};

using RecordSet = std::array<Record, 9>;  // by RecordKind

// Where one month of a year stands among the same calendar month of every
// year that counts: 1 for the warmest (or wettest), and the latest earlier
// year that was warmer (or colder, wetter, drier), if one was.
struct Standing {
  std::optional<ExactFigure> value;  // none when the month does not count
  int of = 0;                        // the years that count
  int highest_place = 0;
  int lowest_place = 0;
  std::optional<int> higher_since;  // the latest earlier year higher
  std::optional<int> lower_since;   // the latest earlier year lower
};

struct MonthStanding {
  int year = 0;
  int month = 0;
  Standing mean;
  Standing precip;
};

struct DiaryRecords {
  std::size_t days = 0;  // the days the records are of
  RecordSet all_time;
  std::array<RecordSet, 12> months;  // by calendar month
  std::optional<int> year;           // of the standings: the one asked for, or the latest
  std::vector<MonthStanding> standings;
};

// The records of every day of `days`; the standings of `year`'s months,
// or the latest year's.
DiaryRecords RecordsOf(const DiaryDays& days, std::optional<int> year);
// The same, where the figures of every year of `days` are at hand.
DiaryRecords RecordsOf(const DiaryDays& days, std::span<const YearFigures> years,
                       std::optional<int> year);

// The order of two exact figures: negative, zero or positive.
int Compare(const ExactFigure& a, const ExactFigure& b);

}  // namespace nimbrel
