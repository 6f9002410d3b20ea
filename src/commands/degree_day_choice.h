// The words of --degree-days, as every command that takes it reads them:
// exact, the degree days of the exact mean; nws, of the mean rounded to a
// whole degree first, as the National Weather Service counts them.
#pragma once

#include <array>

#include "commands/given_words.h"
#include "figures/diary_days.h"

namespace nimbrel {

inline constexpr auto kDegreeDayRules = std::to_array<WordChoice<DegreeDayRule>>(
    {{"exact", DegreeDayRule::kExactMean}, {"nws", DegreeDayRule::kWholeDegreeMean}});

}  // namespace nimbrel
