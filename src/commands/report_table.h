// A table as the climate report lays it out: each column as wide as its
// widest text, one blank between columns, figures right-aligned and dates
// left-aligned, no blank at a line's end. Texts are code-page-437 bytes, a
// character each.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nimbrel {

// A column of a report's table: its two heading rows, the key of the
// figure it shows, and its decimals where they are not the unit's own.
struct HeadedColumn {
  std::string_view upper;
  std::string_view lower;
  std::string_view key;
  std::optional<int> places = std::nullopt;
};

class ReportTable {
 public:
  explicit ReportTable(std::vector<bool> left_aligned) : left_(std::move(left_aligned)) {}
  // A row of texts, a column each; an empty row is a blank line.
  void Add(std::vector<std::string> row) { rows_.push_back(std::move(row)); }
  // Every row, each ended by a line end.
  std::string Text() const;

 private:
  std::vector<bool> left_;
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace nimbrel
