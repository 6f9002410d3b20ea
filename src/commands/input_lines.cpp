/*
 * Serves lines as views into one block that Fill refills from the file, so a view holds only until
 * the next call of Next.
 */
#include "commands/input_lines.h"

#include <vector>

namespace nimbrel {

namespace {

constexpr std::size_t kBlock = 256 * 1024;

}  // namespace

bool InputLines::Fill() {
  // Drops the lines already given and moves the unfinished one to the front, so that the bytes
  // read next complete it.
  block_.erase(0, start_);
  start_ = 0;
  const std::size_t kept = block_.size();
  block_.resize(kept + kBlock);
  std::size_t got = 0;
  failure_ = file_->ReadAt(offset_, std::span<char>(block_.data() + kept, kBlock), got);
  block_.resize(kept + got);
  offset_ += got;
  at_end_ = got < kBlock || failure_ != 0;
  return got > 0 && failure_ == 0;
}

bool InputLines::Next(std::string_view& line) {
  for (;;) {
    const std::size_t end = block_.find('\n', start_);
    // The line end counts towards the limit: at most 65,536 bytes with it.
    if (end != std::string::npos && end - start_ < kLongestLine) {
      line = std::string_view(block_).substr(start_, end + 1 - start_);
      start_ = end + 1;
      return true;
    }
    if (block_.size() - start_ >= kLongestLine) {
      too_long_ = true;
      return false;
    }
    if (at_end_ || !Fill()) {
      if (failure_ != 0 || start_ == block_.size()) return false;
      line = std::string_view(block_).substr(start_);
      start_ = block_.size();
      return true;
    }
  }
}

}  // namespace nimbrel
