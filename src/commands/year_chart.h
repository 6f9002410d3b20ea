// A picture of one year of the diary as SVG: the daily highs and lows as
// two lines over a scale of degrees, the precipitation as bars over a
// scale of inches or millimetres, the months along the bottom. A day
// without a reading leaves a gap in its line.
#pragma once

#include <span>
#include <string_view>

#include "commands/text_output.h"
#include "diary_file/station_file.h"
#include "figures/diary_days.h"
#include "figures/figure_units.h"

namespace nimbrel {

// Only the days of `year` are drawn. The title names the station where
// one is known, and else `file` by its last part.
void WriteYearChart(const DiaryDays& days, int year, std::string_view file, const Station& station,
                    Units units, TextOutput& out);

}  // namespace nimbrel
