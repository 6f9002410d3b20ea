// A picture of one year of the diary as SVG: the daily highs and lows as
// two lines over a scale of degrees, the precipitation as bars over a
// scale of inches or millimetres, the months along the bottom. A day
// without a reading leaves a gap in its line.
#pragma once

#include <span>
#include <string_view>

#include "climate/diary_days.h"
#include "climate/figure_units.h"
#include "climate/text_output.h"

namespace nimbrel {

// Only the days of `year` are drawn; `file` is named by its last part.
void WriteYearChart(const DiaryDays& days, int year, std::string_view file, Units units,
                    TextOutput& out);

}  // namespace nimbrel
