// The climate summary written out: as a report for reading and printing,
// as CSV rows, or as one JSON document.
#pragma once

#include <string_view>

#include "commands/text_output.h"
#include "figures/period_figures.h"

namespace nimbrel {

struct SummaryCounts {
  std::size_t records = 0;
  std::size_t unread = 0;
};

// `file` is the diary's name as the command line gave it, shown unchanged.
// For each year a title, a line per month and a line for the year, in 79
// columns; `by_year`, one table with a line per year.
void WriteSummaryReport(const Summaries& summaries, std::string_view file,
                        const SummaryCounts& counts, bool by_year, TextOutput& out);
// A header of the figure keys, then one row per entry of `entries`.
void WriteSummaryCsv(std::span<const PeriodFigures> entries, TextOutput& out);
void WriteSummaryJson(const Summaries& summaries, std::string_view file,
                      const SummaryCounts& counts, TextOutput& out);

}  // namespace nimbrel
