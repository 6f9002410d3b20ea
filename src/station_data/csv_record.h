// Records of comma-separated values as RFC 4180 writes them: fields joined
// by commas, a field in double quotes holding commas, line ends and doubled
// quotes, each record ended by a line end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nimbrel {

// Whether `text` stops inside a quoted field, so that the record goes on
// after the line end.
bool EndsInsideQuotes(std::string_view text);

// The fields of one record, without its line end; false when a quote
// stands where none may (inside an unquoted field, or after a closing one).
bool SplitCsvRecord(std::string_view record, std::vector<std::string>& fields);

}  // namespace nimbrel
