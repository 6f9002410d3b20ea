// The figures of a period as the site's tables show them: each by its key,
// as the summary's JSON writes it, under headings of the program's words.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "commands/site_html.h"
#include "figures/figure_units.h"
#include "figures/normals.h"
#include "figures/period_figures.h"

namespace nimbrel {

// A figure of the summary under its heading, HTML; a day count's heading is
// followed by its limit in the units shown ("High &ge;90"). Only the
// figures of the tables below are shown.
struct SiteFigure {
  std::string_view key;
  std::string_view heading;

  const std::string& HeadingIn(Units units) const;
};

// The columns of a year's two tables, and the rows of a month's figures;
// the normals and departures, as columns and as rows.
std::span<const SiteFigure> TemperatureColumns();
std::span<const SiteFigure> PrecipitationColumns();
std::span<const SiteFigure> MonthFigureRows();
std::span<const SiteFigure> NormalFigures();

// An entry of the summary as the site shows it: its figures, the months
// its normals are of (a year's months, or the month itself) and the
// normals, if any.
struct ShownEntry {
  const PeriodFigures& entry;
  std::span<const PeriodFigures> months;
  const Normals* normals = nullptr;
};

// The figure of the entry, a figure of the summary or of its normals,
// exactly as the summary's JSON shows it, appended to `text`; nothing when
// the entry has none. `figure` is one of the tables above.
void AppendShownFigure(const SiteFigure& figure, const ShownEntry& shown, Units units,
                       std::string& text);

// "1993" or "1993-07": the period of an entry, as its page names it.
std::string PeriodOf(const PeriodFigures& entry);

// The unit a quantity is shown in, HTML: "&deg;F", "inches".
std::string UnitOf(Quantity quantity, Units units);
// The units of the figures, for a caption: "temperatures °F, precipitation
// inches, barometer inHg".
std::string UnitsCaption(Units units);

}  // namespace nimbrel
