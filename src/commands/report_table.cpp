/*
 * Lays the stored rows out as plain text in two passes, widths first and padding second, so no row
 * may hold more texts than left_ has columns.
 */
#include "commands/report_table.h"

#include <algorithm>

namespace nimbrel {

std::string ReportTable::Text() const {
  std::vector<std::size_t> widths(left_.size(), 0);
  for (const auto& row : rows_) {
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
  }
  std::string text;
  for (const auto& row : rows_) {
    const std::size_t start = text.size();
    for (std::size_t i = 0; i < row.size(); ++i) {
      const std::size_t blanks = widths[i] - row[i].size() + (i ? 1 : 0);
      if (!left_[i]) text.append(blanks, ' ');
      if (left_[i] && i) text += ' ';
      text += row[i];
      if (left_[i]) text.append(blanks - (i ? 1 : 0), ' ');
    }
    const std::size_t last = text.find_last_not_of(' ');
    // For a row of nothing but blanks the search finds the line end before start, or nothing in
    // the first row, and the row is cut to empty.
    text.resize(last == std::string::npos || last < start ? start : last + 1);
    text += '\n';
  }
  return text;
}

}  // namespace nimbrel
