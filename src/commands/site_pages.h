// The diary as a web site: an index of the latest month and year with
// links to every page, a page for each year and for each month, the
// records, one style sheet and a chart of each year. The pages compute no
// figure of their own: each is the figures library's, shown as the
// summary's JSON shows it.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "diary_file/station_file.h"
#include "figures/diary_days.h"
#include "figures/figure_units.h"
#include "figures/normals.h"

namespace nimbrel {

// A page of the site: its name, a fingerprint of what it is made from (0
// for a page made on every run), and its bytes; none when it was not made,
// being as it was.
struct SitePage {
  std::string name;
  std::string bytes;
  std::uint64_t made_from = 0;
  bool made = true;
};

// Whether the page `name`, made from what `made_from` fingerprints, is to be
// made; a page not made is left as it is.
using PageNeeded = std::function<bool(std::string_view name, std::uint64_t made_from)>;

// What the site is made from: the days, the station, the diary's name as
// the command line gave it, the units to show, and the normals to set the
// figures against, if any.
struct SiteSource {
  const DiaryDays& days;
  const Station& station;
  std::string_view file;
  Units units = Units::kUs;
  const Normals* normals = nullptr;
  PageNeeded needed = nullptr;  // every page, without one
};

// Sees the name of every page before any is made; false stops the site
// with nothing made.
using NamesCheck = std::function<bool(std::span<const std::string> names)>;
// Takes a page as it is made (its bytes are gone once it returns); false
// stops the making of the rest.
using PageTaker = std::function<bool(const SitePage& page)>;

// The site: every page's name to `check`, then each page made in turn and
// handed to `take`, one page held at a time, in the order they are best
// put in place: the style sheet, the months, the charts and the years
// first and the index last, so that a page is only linked to once it is
// there. False when `check` or `take` stopped it.
bool MakeSite(const SiteSource& source, const NamesCheck& check, const PageTaker& take);

// The page of the records, from the figures of every year of the days,
// and its name.
inline constexpr std::string_view kRecordsPage = "records.html";
SitePage RecordsPage(const SiteSource& source, std::span<const YearFigures> years,
                     std::string_view site);

}  // namespace nimbrel
