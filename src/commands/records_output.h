// The records of the diary written out: as a report for reading and
// printing, as CSV rows, or as one JSON document.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "commands/summary_output.h"
#include "figures/diary_records.h"

namespace nimbrel {

// The records of all time (unless one `month` was asked for) and of each
// calendar month, then each month of the standings' year among the years.
void WriteRecordsReport(const DiaryRecords& records, std::string_view file,
                        const SummaryCounts& counts, std::optional<int> month, Units units,
                        TextOutput& out);
// A header, then a row a record: its period ("all" or the month), its key,
// value, date and how many share it.
void WriteRecordsCsv(const DiaryRecords& records, std::optional<int> month, Units units,
                     TextOutput& out);
// Where a month stands among the same month of every year, by its mean
// (or by its precipitation, for `precip`): "the 2nd coldest July of 4, the
// coldest since 2013".
std::string StandingWordsOf(const Standing& standing, bool precip, int month);
void WriteRecordsJson(const DiaryRecords& records, std::string_view file,
                      const SummaryCounts& counts, std::optional<int> month, Units units,
                      TextOutput& out);

}  // namespace nimbrel
