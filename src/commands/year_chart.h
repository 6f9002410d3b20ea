// A picture of one year of the diary as SVG: the daily highs and lows as
// two lines over a scale of degrees F, the precipitation as bars over a
// scale of inches, the months along the bottom. A day without a reading
// leaves a gap in its line.
#pragma once

#include <span>
#include <string_view>

#include "commands/text_output.h"
#include "figures/diary_days.h"

namespace nimbrel {

// `days` in calendar order; only those of `year` are drawn.
void WriteYearChart(std::span<const DatedDay> days, int year, std::string_view file,
                    TextOutput& out);

}  // namespace nimbrel
