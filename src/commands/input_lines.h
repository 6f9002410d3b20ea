// A file read line by line in large blocks, standard input included: each
// line with its line end, the last one perhaps without. A line is bounded,
// so that a file of no line ends costs no more than one block.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace nimbrel {

class InputLines {
 public:
  static constexpr std::size_t kLongestLine = 64 * 1024;

  explicit InputLines(std::unique_ptr<OpenFile> file) : file_(std::move(file)) {}

  // The next line into `line`; false at the end, when reading fails
  // (failure() then says why) or at a line longer than kLongestLine.
  bool Next(std::string_view& line);
  int failure() const { return failure_; }
  bool too_long() const { return too_long_; }

 private:
  bool Fill();

  std::unique_ptr<OpenFile> file_;
  std::string block_;
  std::size_t start_ = 0;  // where the next line starts in the block
  std::uint64_t offset_ = 0;
  bool at_end_ = false;
  int failure_ = 0;
  bool too_long_ = false;
};

}  // namespace nimbrel
