// The chart of one month on its page: each day's range from its low to its
// high, and its precipitation below, as SVG inside the page, with a title
// that says what it shows for a reader who cannot see it.
#pragma once

#include <string>

#include "figures/figure_units.h"
#include "figures/month_by_day.h"

namespace nimbrel {

// The figure, its chart and caption, as HTML appended to `html`.
void AppendMonthChart(const MonthByDay& month, Units units, std::string& html);

}  // namespace nimbrel
