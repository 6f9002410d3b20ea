// The climate summary written out: as a report for reading and printing,
// as CSV rows, or as one JSON document.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "commands/text_output.h"
#include "figures/diary_days.h"
#include "figures/figure_units.h"

namespace nimbrel {

// What the reading of the diary came to.
struct SummaryCounts {
  std::size_t records = 0;
  std::size_t unread = 0;
  std::string problem;  // why the reading stopped before the end, or empty
};

// How the summary is asked for.
struct SummaryForm {
  bool by_year = false;      // entries a year each, instead of a month each
  std::optional<int> month;  // only this month of each year
  Units units = Units::kUs;
};

// `file` is the diary's name as the command line gave it. For each year a
// page of two tables, temperature and precipitation, a line per month and
// one for the year; by year, the two tables with a line per year. Every
// line fits 80 columns.
void WriteSummaryReport(const DiaryDays& days, std::string_view file, const SummaryCounts& counts,
                        const SummaryForm& form, TextOutput& out);
// A header of the figure keys, then one row per entry.
void WriteSummaryCsv(const DiaryDays& days, const SummaryForm& form, TextOutput& out);
void WriteSummaryJson(const DiaryDays& days, std::string_view file, const SummaryCounts& counts,
                      const SummaryForm& form, TextOutput& out);

}  // namespace nimbrel
