// Records of comma-separated values as RFC 4180 writes them: fields joined
// by commas, a field in double quotes holding commas, line ends and doubled
// quotes, each record ended by a line end. Spreadsheets join them by
// semicolons or tabs too.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nimbrel {

// Whether `text` stops inside a quoted field, so that the record goes on
// after the line end.
bool EndsInsideQuotes(std::string_view text);

// The separator a header row joins its fields by: a comma, a semicolon or
// a tab, whichever stands most often outside quotes (a comma if none).
char SeparatorOf(std::string_view header);

// The fields of one record, without its line end; false when a quote
// stands where none may (inside an unquoted field, or after a closing one).
// The fields are views of `record`, or of `unquoted` for a quoted field
// whose doubled quotes stand for one: both are kept while they are read.
bool SplitCsvRecord(std::string_view record, std::vector<std::string_view>& fields,
                    std::string& unquoted, char separator = ',');

}  // namespace nimbrel
