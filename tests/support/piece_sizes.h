// Lengths for padding that puts a block's end where a test wants it: a
// file's fields may not be longer than kLongestField, so a block's worth of
// padding is made of several pieces.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace nimbrel::testing {

// Sizes from `shortest` to `longest` bytes that add up to `length`, which
// is 0 or at least `shortest`.
inline std::vector<std::size_t> PieceSizes(std::size_t length, std::size_t shortest,
                                           std::size_t longest) {
  std::vector<std::size_t> sizes;
  while (length > 0) {
    std::size_t piece = std::min(length, longest);
    if (length - piece > 0 && length - piece < shortest) piece = length - shortest;
    sizes.push_back(piece);
    length -= piece;
  }
  return sizes;
}

}  // namespace nimbrel::testing
