/*
 * Makes the diary's pages one after another and hands each to a taker that can stop the run.
 * MakeSite collects the years, has the page names checked, then fills a Site with the fingerprints
 * that the month and year pages need before they are made. Each month page, year page and chart is
 * offered to Wanted with a fingerprint of its inputs; one that is not wanted is handed on by name,
 * without bytes. The style sheet and the index carry the fingerprint 0 and are made without
 * asking. The figures come from the figures library; the code here lays them out as tables, links
 * and headings.
 */
#include "commands/site_pages.h"

#include <array>
#include <map>
#include <optional>

#include "commands/shown_name.h"
#include "commands/site_chart.h"
#include "commands/site_figures.h"
#include "commands/site_html.h"
#include "commands/site_record.h"
#include "commands/site_style.h"
#include "commands/station_text.h"
#include "commands/summary_output.h"
#include "commands/text_output.h"
#include "commands/year_chart.h"
#include "common/version.h"
#include "figures/month_by_day.h"

namespace nimbrel {
namespace {

constexpr std::string_view kNotHeld = "M";
constexpr std::string_view kTrace = "T";

// The keys of a day's figures in the table of the days, under their
// headings.
struct DayCell {
  std::string_view key;
  std::string_view heading;
};
constexpr auto kDayCells = std::to_array<DayCell>({{"high", "High"},
                                                   {"low", "Low"},
                                                   {"mean", "Daily mean"},
                                                   {"hdd", "Heat dd"},
                                                   {"cdd", "Cool dd"},
                                                   {"precip", "Precip"},
                                                   {"snow", "Snow"}});

// The letters explained here are those AppendDayText writes, so the two have to change together.
constexpr std::string_view kDayLegend =
    "<p>Heat and cool: degree days from the base of 65 &deg;F (18.3 &deg;C), a day&#39;s from its "
    "mean. Precip T: a trace. Snow Y or N: whether a day of precipitation was one of snow. --: no "
    "such reading. M: a day the diary does not hold.</p>\n";
constexpr std::string_view kFigureLegend =
    "<p>Means are over the days with a reading. Heat and cool: degree days from 65 &deg;F "
    "(18.3 &deg;C). No hi, no lo, no precip: the days without the reading, absent or holding "
    "none. --: no day of the period has the reading.</p>\n";

// A text gathered whole, such as the chart of a year.
class TextInto final : public TextSink {
 public:
  // Keeps a reference to the caller's string, which must outlive this object.
  explicit TextInto(std::string& text) : text_(text) {}
  int Write(std::string_view text) override {
    text_.append(text);
    return 0;
  }

 private:
  std::string& text_;
};

// A link to a page beside this one: its name and its text, HTML.
struct PageLink {
  std::string page;
  std::string text;
};

std::string ChartName(int year) {
  return YearPeriod(year) + ".svg";
}

std::string MonthTitle(int year, int month) {
  return std::string(MonthName(month)) + " " + std::to_string(year);
}

// What the steps of one run share. It refers to the caller's source and taker without copying
// them, so it must not outlive MakeSite's call. `years`, `whole` and `month_prints` have to be
// filled before the month and year pages are made, since their fingerprints are built from them.
struct Site {
  const SiteSource& source;
  std::string name;  // HTML: the station's or the diary's
  std::vector<YearFigures> years;
  const PageTaker& take;
  bool stopped = false;                       // once the taker stops the making
  std::uint64_t whole = 0;                    // of what every page is made from
  std::map<int, std::uint64_t> month_prints;  // of each month's days, by year * 100 + month
};

// The page handed to the taker, unless it has stopped the making.
void Hand(Site& site, const SitePage& page) {
  // After the taker's first false it is not called again, and nothing sets `stopped` back.
  if (!site.stopped) site.stopped = !site.take(page);
}

void Add(Site& site, std::string name, std::string bytes, std::uint64_t made_from = 0) {
  Hand(site, {std::move(name), std::move(bytes), made_from});
}

// Whether the page is to be made; one that is not is kept as it is.
bool Wanted(Site& site, const std::string& name, std::uint64_t made_from) {
  if (site.stopped) return false;
  if (!site.source.needed || site.source.needed(name, made_from)) return true;
  // A page that is kept still reaches the taker, with no bytes and `made` false, so the taker
  // hears of it as well. It can stop the run here too.
  Hand(site, {name, {}, made_from, false});
  return false;
}

void AddWide(Fingerprint& print, WideSum value) {
  // The low 64 bits, then the high ones: 2^64 + 5 is added as 5 and then 1, so two sums that
  // differ only above the low half still add different numbers.
  print.Add(static_cast<std::uint64_t>(value)).Add(static_cast<std::uint64_t>(value >> 64));
}

void AddReading(Fingerprint& print, const std::optional<Billionths>& reading) {
  // Whether there is a reading goes in first, which keeps a missing one (0, 0) apart from a
  // reading of zero (1, 0).
  print.Add(reading ? 1u : 0u).Add(static_cast<std::uint64_t>(reading.value_or(0)));
}

// What every page is made from: the program, the names, the units, the rule
// of the degree days, the station and the normals.
std::uint64_t WholePrint(const Site& site) {
  // This goes into the fingerprint of each month page, year page and chart, so a change to any
  // value added here changes them all. A new input that pages show must be added here or to the
  // page's own fingerprint, or pages kept from before would not follow it. Changed markup is
  // covered by the program's version alone.
  const SiteSource& source = site.source;
  Fingerprint print;
  print.Add(NIMBREL_VERSION).Add(site.name).Add(source.file);
  print.Add(static_cast<std::uint64_t>(source.units));
  print.Add(static_cast<std::uint64_t>(source.days.degree_days()));
  for (const std::string& value : source.station.values) print.Add(value);
  if (source.normals) {
    print.Add(source.normals->source).Add(source.normals->station);
    for (const auto& month : source.normals->months) {
      for (const auto& normal : month) {
        // A month without a normal adds its 0 as well, so a normal that moves from one month to
        // another changes what is added.
        print.Add(normal ? 1u : 0u);
        if (normal) AddWide(print, normal->numerator), AddWide(print, normal->denominator);
      }
    }
  }
  return print.value();
}

// Each month's days, as the diary holds them now, a month at a time.
std::map<int, std::uint64_t> MonthPrints(const DiaryDays& days) {
  std::map<int, std::uint64_t> values;
  days.EachMonth([&](int year, int month, const MonthDays& month_days) {
    Fingerprint print;
    month_days.Each(year, month, [&](const DatedDay& day) {
      const DayFigures& f = day.figures;
      // The day's number is part of it, so the same readings on another day add different values.
      print.Add(static_cast<std::uint64_t>(day.date.day));
      AddReading(print, f.high), AddReading(print, f.low), AddReading(print, f.precip);
      AddReading(print, f.barometer);
      // Two flags in one number: a trace alone is 1, snow alone 2, both 3.
      print.Add((f.trace ? 1u : 0u) | (f.snow ? 2u : 0u));
    });
    // The key is the year and month in one number, 199307 for July 1993, as in the other maps
    // here. The hint at the end makes inserting cheap when the months come in rising order; it
    // does not affect what is stored.
    values.emplace_hint(values.end(), year * 100 + month, print.value());
  });
  return values;
}

// A cell of the table of the days: the figure it shows, and how.
struct DayCellColumn {
  const DayColumn* column;
  bool trace_shown;  // a day of a trace shows "T" here
};

const DayColumn& DayColumnNamed(std::string_view key) {
  for (const DayColumn& column : DayColumns()) {
    if (column.key == key) return column;
  }
  // Reached when no column has the key. The keys in kDayCells therefore have to be spelled as the
  // figures library spells them, or a cell would show the first column's figure under its own
  // heading.
  return DayColumns().front();
}

// The day column of each cell, looked up once for every table.
const std::array<DayCellColumn, kDayCells.size()>& CellColumns() {
  // Made on the first call and kept for the rest of the run. It holds pointers to the library's
  // columns, in the order of kDayCells, so that the cells of a row fall under their headings.
  static const auto columns = [] {
    std::array<DayCellColumn, kDayCells.size()> found{};
    for (std::size_t i = 0; i < kDayCells.size(); ++i) {
      found[i] = {&DayColumnNamed(kDayCells[i].key), kDayCells[i].key == "precip"};
    }
    return found;
  }();
  return columns;
}

// The text of a day's cell appended to `html`: the figure as the summary
// shows it, "--" for none, a flag as Y or N, a trace as T, and M for a day
// the diary does not hold.
void AppendDayText(const DayCellColumn& cell, const CalendarDay& day, Units units,
                   std::string& html) {
  // This test comes first because the trace test below reads the day's figures, which a day that
  // is not held does not have.
  if (!day.figures) {
    html += kNotHeld;
    return;
  }
  // A trace is settled before the figure is asked for, so the precipitation cell shows T in place
  // of a number.
  if (cell.trace_shown && day.figures->trace) {
    html += kTrace;
    return;
  }
  const DayColumn& column = *cell.column;
  const FigureValue value = column.value(day);
  if (column.quantity == Quantity::kFlag) {
    // A flag comes as a number: a numerator of 0 is N, any other is Y.
    if (value.number) html += value.number->numerator == 0 ? 'N' : 'Y';
    return;
  }
  // The size before and after tells whether a figure was written, so the check needs no knowledge
  // of which values have none.
  const std::size_t before = html.size();
  AppendShownValue(value, column.quantity, units, html);
  if (html.size() == before) html += "--";
}

// The days of the month a row each, every cell's text written straight
// into the page: a table has a few hundred of them.
void DaysTable(const MonthByDay& month, Units units, HtmlPage& page) {
  page.BeginTable(MonthTitle(month.month.year, month.month.month) + " day by day, " +
                  UnitsCaption(units))
      << "<thead><tr>";
  page.ColumnHead("Day");
  for (const DayCell& cell : kDayCells) page.ColumnHead(cell.heading);
  page << "</tr></thead>\n<tbody>\n";
  // A reference to the page's string itself, not to its characters, so it stays good while the
  // string grows and can be mixed with calls on `page`.
  std::string& html = page.html();
  for (const CalendarDay& day : month.days) {
    html += "<tr><th scope=\"row\">";
    AppendWhole(day.date.day, html);
    html += "</th>";
    for (const DayCellColumn& cell : CellColumns()) {
      html += "<td>";
      AppendDayText(cell, day, units, html);
      html += "</td>";
    }
    html += "</tr>\n";
  }
  page << "</tbody>\n";
  page.EndTable();
}

// The figures of one or two periods, a row a figure; with normals, the
// normals and departures after them.
void FiguresTable(std::string_view caption, std::span<const ShownEntry> entries,
                  std::span<const std::string> headings, Units units, HtmlPage& page) {
  page.BeginTable(caption) << "<thead><tr>";
  page.ColumnHead("Figure");
  for (const std::string& heading : headings) page.ColumnHead(heading);
  page << "</tr></thead>\n<tbody>\n";
  // Worked out once for each entry, then used again in every row. `headings` must follow the order
  // of `entries`, with one heading for each, since the columns are matched by position alone.
  std::vector<std::string> periods;
  for (const ShownEntry& shown : entries) periods.push_back(PeriodOf(shown.entry));
  const auto rows = [&](std::span<const SiteFigure> figures) {
    for (const SiteFigure& figure : figures) {
      page << "<tr>";
      page.RowHead(figure.HeadingIn(units));
      for (std::size_t i = 0; i < entries.size(); ++i) {
        // Each cell names its own period, because one row can hold two: a month and its year on
        // the index.
        const std::size_t begun = page.BeginFigure(figure.key, periods[i]);
        AppendShownFigure(figure, entries[i], units, page.html());
        page.EndFigure(begun);
      }
      page << "</tr>\n";
    }
  };
  rows(MonthFigureRows());
  // The first entry decides for the whole table, so `entries` must not be empty, and its entries
  // should either all have normals or all have none.
  if (entries.front().normals) rows(NormalFigures());
  page << "</tbody>\n";
  page.EndTable();
}

// A year's table of its months and the year, by `columns`.
void YearTable(std::string_view caption, const YearFigures& year, const Normals* normals,
               std::span<const SiteFigure> columns, Units units, HtmlPage& page) {
  page.BeginTable(caption) << "<thead><tr>";
  page.ColumnHead("Month");
  for (const SiteFigure& column : columns) page.ColumnHead(column.HeadingIn(units));
  page << "</tr></thead>\n<tbody>\n";
  // Writes one row. `kind` is raw attribute text that starts with its own space, or is empty. The
  // period stands on the row, so the cells below are begun without one.
  const auto row = [&](const PeriodFigures& entry, std::string_view head, std::string_view kind) {
    page << "<tr" << kind << " data-period=\"" << PeriodOf(entry) << "\">";
    page.RowHead(head);
    // A month other than 0 marks a month's entry, whose normals are its own; the year's entry has
    // month 0 and takes its normals over the months the year holds.
    const ShownEntry shown{entry, entry.month ? std::span(&entry, 1) : std::span(year.months),
                           normals};
    for (const SiteFigure& column : columns) {
      const std::size_t begun = page.BeginFigure(column.key);
      AppendShownFigure(column, shown, units, page.html());
      page.EndFigure(begun);
    }
    page << "</tr>\n";
  };
  for (const PeriodFigures& month : year.months) {
    std::string link = "<a href=\"" + MonthPageName(month.year, month.month) + "\">" +
                       std::string(MonthName(month.month, 3)) + "</a>";
    row(month, link, "");
  }
  row(year.year, "Year", " class=\"total\"");
  page << "</tbody>\n";
  page.EndTable();
}

std::string YearChartFigure(int year) {
  // The chart is a page of its own, linked by name, so this text stays the same when the chart is
  // drawn again.
  return "<figure><img class=\"chart\" src=\"" + ChartName(year) +
         "\" width=\"960\" height=\"520\" alt=\"The daily highs and lows of " +
         std::to_string(year) +
         " as two lines, and the precipitation as bars; the figures are in the tables.\">"
         "<figcaption>The days of " +
         std::to_string(year) + ": highs, lows and precipitation.</figcaption></figure>\n";
}

// Links to the page before and after, where there is one.
void NeighbourLinks(std::string_view label, const std::optional<PageLink>& before,
                    const std::optional<PageLink>& after, HtmlPage& page) {
  page << "<nav aria-label=\"" << label << "\"><ul class=\"links\">";
  // The list is written even when neither link exists, as in a diary of a single month; it is then
  // empty.
  for (const auto* link : {&before, &after}) {
    if (!*link) continue;
    page << "<li>";
    page.Link((*link)->page, (*link)->text);
    page << "</li>";
  }
  page << "</ul></nav>\n";
}

// A month's page to make: its neighbours and what it is made from.
struct MonthPlan {
  std::optional<PageLink> before, after;
  std::uint64_t made_from = 0;
};

// The months whose pages are to be made, by year * 100 + month; the others
// are kept as they are.
std::map<int, MonthPlan> MonthPlans(Site& site) {
  struct Month {
    int year, month;
    std::string page;
  };
  // One list across all the years, so that neighbours are found over a year's end: after December
  // 1993 comes January 1994, if the diary has it. It is complete before the loop below takes
  // pointers into it.
  std::vector<Month> months;
  for (const YearFigures& year : site.years) {
    for (const PeriodFigures& month : year.months) {
      months.push_back({month.year, month.month, MonthPageName(month.year, month.month)});
    }
  }
  std::map<int, MonthPlan> plans;
  for (std::size_t at = 0; at < months.size(); ++at) {
    const Month& month = months[at];
    const Month* before = at > 0 ? &months[at - 1] : nullptr;
    const Month* after = at + 1 < months.size() ? &months[at + 1] : nullptr;
    Fingerprint print;
    // A month without a fingerprint of its days counts as 0 here, since looking it up adds an
    // entry.
    print.Add(site.whole).Add(site.month_prints[month.year * 100 + month.month]);
    // The neighbours' names count because the page links to them. When August 1993 is first added,
    // July's next page goes from "" to "1993-08.html", and July is made again to gain the link.
    print.Add(before ? before->page : "").Add(after ? after->page : "");
    // Wanted hands a kept month to the taker at once, so the kept months go out in this loop,
    // before the first month page is made.
    if (!Wanted(site, month.page, print.value())) continue;
    MonthPlan plan;
    plan.made_from = print.value();
    if (before)
      plan.before = PageLink{before->page, "&larr; " + MonthTitle(before->year, before->month)};
    if (after)
      plan.after = PageLink{after->page, MonthTitle(after->year, after->month) + " &rarr;"};
    plans.emplace(month.year * 100 + month.month, std::move(plan));
  }
  return plans;
}

void MonthPage(Site& site, const MonthByDay& month, const MonthPlan& plan) {
  const Units units = site.source.units;
  const int y = month.month.year, m = month.month.month;
  const std::string title = MonthTitle(y, m);
  HtmlPage page(title + " - " + site.name, site.name);
  page << "<h1>" << title << "</h1>\n";
  NeighbourLinks("Months", plan.before, plan.after, page);
  page << "<p>";
  page.Link(YearPageName(y), "The year " + std::to_string(y));
  page << "</p>\n";
  AppendMonthChart(month, units, page.html());
  DaysTable(month, units, page);
  page << kDayLegend;
  const ShownEntry entries[] = {{month.month, std::span(&month.month, 1), site.source.normals}};
  const std::string headings[] = {title};
  FiguresTable("The figures of " + title + ", " + UnitsCaption(units), entries, headings, units,
               page);
  Add(site, MonthPageName(y, m), page.Done(), plan.made_from);
}

void MonthPages(Site& site) {
  const std::map<int, MonthPlan> plans = MonthPlans(site);
  // With no month to make, the days need not be gone through at all.
  if (plans.empty()) return;
  EachMonthByDay(
      site.source.days,
      [&](const MonthByDay& month) {
        // at() throws for a month without a plan; the second function lets through the planned
        // months alone, and none once the taker has stopped the run.
        MonthPage(site, month, plans.at(month.month.year * 100 + month.month.month));
      },
      [&](int year, int month) { return !site.stopped && plans.contains(year * 100 + month); });
}

void YearPages(Site& site) {
  const Units units = site.source.units;
  for (std::size_t i = 0; i < site.years.size() && !site.stopped; ++i) {
    const YearFigures& year = site.years[i];
    const int y = year.year.year;
    Fingerprint print;
    print.Add(site.whole);
    for (const PeriodFigures& month : year.months) {
      // The month's number goes in with its days' fingerprint, so the same days under another
      // month do not add the same values.
      print.Add(static_cast<std::uint64_t>(month.month))
          .Add(site.month_prints[y * 100 + month.month]);
    }
    // The chart shows no neighbouring years, so it is asked for before their names are added to
    // the fingerprint. A new year then renews the page of the year before it, but not that year's
    // chart.
    if (Wanted(site, ChartName(y), print.value())) {
      std::string chart;
      {
        // Both writers end with this block, before `chart` is moved into its page.
        TextInto into(chart);
        TextOutput out(into);
        WriteYearChart(site.source.days, y, site.source.file, site.source.station, units, out);
      }
      Add(site, ChartName(y), std::move(chart), print.value());
    }
    std::optional<PageLink> before, after;
    if (i > 0) {
      const int b = site.years[i - 1].year.year;
      before = PageLink{YearPageName(b), "&larr; " + std::to_string(b)};
    }
    if (i + 1 < site.years.size()) {
      const int a = site.years[i + 1].year.year;
      after = PageLink{YearPageName(a), std::to_string(a) + " &rarr;"};
    }
    // From here the fingerprint is the page's: the chart's inputs and the two links. The chart was
    // handed over with the value from before this line, so the order of these steps matters.
    print.Add(before ? before->page : "").Add(after ? after->page : "");
    // Skips the page alone; the chart of the same year has been dealt with above.
    if (!Wanted(site, YearPageName(y), print.value())) continue;
    HtmlPage page(std::to_string(y) + " - " + site.name, site.name);
    page << "<h1>" << std::to_string(y) << "</h1>\n";
    NeighbourLinks("Years", before, after, page);
    const Normals* normals = site.source.normals;
    YearTable("Temperature, " + UnitOf(Quantity::kTemperature, units), year, normals,
              TemperatureColumns(), units, page);
    YearTable("Precipitation, " + UnitOf(Quantity::kPrecipitation, units) + ", barometer " +
                  UnitOf(Quantity::kPressure, units),
              year, normals, PrecipitationColumns(), units, page);
    if (normals) {
      YearTable("Against the normals, temperatures " + UnitOf(Quantity::kTemperature, units) +
                    ", precipitation " + UnitOf(Quantity::kPrecipitation, units),
                year, normals, NormalFigures(), units, page);
    }
    page << kFigureLegend << YearChartFigure(y);
    Add(site, YearPageName(y), page.Done(), print.value());
  }
}

void StationPart(const Station& station, HtmlPage& page) {
  // A station with nothing filled in equals a new one, and gets no list rather than an empty one.
  if (station.values == Station().values) return;
  page << "<dl class=\"station\">";
  for (const StationFieldForm& form : StationFields()) {
    const std::string& value = station[form.field];
    if (value.empty()) continue;
    page << "<dt>" << HtmlText(form.label) << "</dt><dd>" << HtmlText(ShownName(value)) << "</dd>";
  }
  page << "</dl>\n";
}

void EveryYearAndMonth(const Site& site, HtmlPage& page) {
  // The id is what the "Years" link at the top of every page points to, so it has to stay "years".
  // The heading is written even when the diary is empty.
  page << "<h2 id=\"years\">Every year and month</h2>\n<ul class=\"years\">\n";
  for (const YearFigures& year : site.years) {
    page << "<li>";
    page.Link(YearPageName(year.year.year), std::to_string(year.year.year));
    page << ": <ul class=\"links\">";
    for (const PeriodFigures& month : year.months) {
      page << "<li>";
      page.Link(MonthPageName(month.year, month.month),
                "<abbr title=\"" + MonthTitle(month.year, month.month) + "\">" +
                    std::string(MonthName(month.month, 3)) + "</abbr>");
      page << "</li>";
    }
    page << "</ul></li>\n";
  }
  page << "</ul>\n<p>";
  page.Link(kRecordsPage, "The records of the diary");
  page << "</p>\n";
}

// The days of the latest month so far: to the last the diary holds.
void LatestDays(const Site& site, const PeriodFigures& latest, HtmlPage& page) {
  EachMonthByDay(
      site.source.days,
      [&](const MonthByDay& month) {
        // A copy, because the days at its end are cut off: if the last held day is the 12th, the
        // rows stop there. A gap before that day stays, and shows as M.
        MonthByDay so_far = month;
        while (!so_far.days.empty() && !so_far.days.back().figures) so_far.days.pop_back();
        DaysTable(so_far, site.source.units, page);
      },
      [&](int year, int month) { return year == latest.year && month == latest.month; });
}

void IndexPage(Site& site) {
  const Units units = site.source.units;
  HtmlPage page(site.name, site.name);
  page << "<h1>" << site.name << "</h1>\n";
  StationPart(site.source.station, page);
  if (site.years.empty()) {
    page << "<p>The diary holds no day yet.</p>\n";
  } else {
    // The last year and its last month are taken as the latest, which relies on the years and
    // months coming in rising order and on a year having at least one month.
    const YearFigures& latest = site.years.back();
    const PeriodFigures& month = latest.months.back();
    const std::string title = MonthTitle(month.year, month.month);
    page << "<h2>";
    page.Link(MonthPageName(month.year, month.month), title);
    page << " at a glance</h2>\n";
    // The month and its year side by side. Both entries refer into site.years, which no longer
    // changes at this point.
    const ShownEntry entries[] = {{month, std::span(&month, 1), site.source.normals},
                                  {latest.year, latest.months, site.source.normals}};
    const std::string headings[] = {title, std::to_string(month.year) + " to date"};
    page << "<div class=\"glance\">\n";
    FiguresTable("The latest month and its year, " + UnitsCaption(units), entries, headings, units,
                 page);
    LatestDays(site, month, page);
    page << "</div>\n";
    page << "<h2>";
    page.Link(YearPageName(month.year), "The year " + std::to_string(month.year));
    page << "</h2>\n" << YearChartFigure(month.year);
  }
  EveryYearAndMonth(site, page);
  // No fingerprint is given, so the index goes out with 0 and is made on every run.
  Add(site, "index.html", page.Done());
}

// Every page's name, in the order the pages are made.
std::vector<std::string> PageNames(const Site& site) {
  // This has to list the same names as the steps in MakeSite hand over, pages that are kept
  // included, since the check sees nothing else. A new kind of page needs its line here as well.
  std::vector<std::string> names = {"style.css"};
  for (const YearFigures& year : site.years) {
    for (const PeriodFigures& month : year.months) {
      names.push_back(MonthPageName(month.year, month.month));
    }
  }
  for (const YearFigures& year : site.years) {
    names.push_back(ChartName(year.year.year));
    names.push_back(YearPageName(year.year.year));
  }
  names.emplace_back(kRecordsPage);
  names.emplace_back("index.html");
  return names;
}

}  // namespace

bool MakeSite(const SiteSource& source, const NamesCheck& check, const PageTaker& take) {
  // The values follow the order of Site's members, so a member added there needs its place here.
  // The name is escaped once, here; the pages put it into their markup as it is.
  Site site{source, HtmlText(ShownName(ReportName(source.station, BaseName(source.file)))),
            {},     take,
            false,  0,
            {}};
  // The years come first, because the names for the check are made from them.
  EachYear(source.days, [&](const YearFigures& year) { site.years.push_back(year); });
  // Nothing has been handed to the taker yet, so a refusal here leaves no page behind.
  if (!check(PageNames(site))) return false;
  // This and the months' fingerprints must be set before MonthPages and YearPages, which read them
  // for every page they offer.
  site.whole = WholePrint(site);
  site.month_prints = MonthPrints(source.days);
  Add(site, "style.css", std::string(SiteStyleSheet()));
  MonthPages(site);
  YearPages(site);
  // Tested here so that the records are not worked out for a page that Hand would drop.
  if (!site.stopped) Hand(site, RecordsPage(source, site.years, site.name));
  IndexPage(site);
  return !site.stopped;
}

}  // namespace nimbrel
