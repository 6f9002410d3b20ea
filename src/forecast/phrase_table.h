// The fixed phrases the forecast speaks in, addressed 1 to 33, each kept with
// its own leading and trailing blanks.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace nimbrel {

inline constexpr int kPhraseCount = 33;

struct PhraseTable {
  std::array<std::string, kPhraseCount> entries;

  // Entry `number`, 1 to 33, exactly as loaded.
  std::string_view Entry(int number) const { return entries.at(number - 1); }
};

// The phrases of the built-in data, in the order they are loaded.
extern const std::array<std::string_view, kPhraseCount> kBuiltInPhrases;

}  // namespace nimbrel
