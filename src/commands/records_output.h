// The records of the diary written out: as a report for reading and
// printing, as CSV rows, or as one JSON document.
#pragma once

#include <optional>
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
void WriteRecordsJson(const DiaryRecords& records, std::string_view file,
                      const SummaryCounts& counts, std::optional<int> month, Units units,
                      TextOutput& out);

}  // namespace nimbrel
