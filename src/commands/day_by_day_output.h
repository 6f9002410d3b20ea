// The month day by day, as a weather observer's monthly form lays it out:
// a line a calendar day, then the month's figures. As a report, as CSV
// rows of the days, or as one JSON document of the days and the months.
#pragma once

#include <string_view>

#include "commands/summary_output.h"

namespace nimbrel {

// Each month that holds a day, a page each: the table of its days, then
// its figures, the very ones the summary gives for the month (under
// `strict`, with those the missing days spoil left out).
// With normals, each day's mean has its departure from the month's normal
// mean, and the month its departures.
void WriteDayByDayReport(const DiaryDays& days, std::string_view file, const SummaryCounts& counts,
                         const SummaryForm& form, TextOutput& out);
// A header of the day's keys, then a row a calendar day.
void WriteDayByDayCsv(const DiaryDays& days, const SummaryForm& form, TextOutput& out);
// For each month its summary entry and its days.
void WriteDayByDayJson(const DiaryDays& days, std::string_view file, const SummaryCounts& counts,
                       const SummaryForm& form, TextOutput& out);

}  // namespace nimbrel
