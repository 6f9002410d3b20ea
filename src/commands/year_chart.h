// A picture of one year of the diary as SVG: the daily highs and lows as
// two lines over a scale of degrees, the precipitation as bars over a
// scale of inches or millimetres, the months along the bottom. A day
// without a reading leaves a gap in its line.
#pragma once

#include <span>
#include <string_view>

#include "commands/text_output.h"
#include "figures/diary_days.h"
#include "figures/figure_units.h"

namespace nimbrel {

// Only the days of `year` are drawn; `file` is named by its last part.
void WriteYearChart(const DiaryDays& days, int year, std::string_view file, Units units,
                    TextOutput& out);

}  // namespace nimbrel
