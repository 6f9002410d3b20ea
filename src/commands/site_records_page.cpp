// The records page of the diary's web site: the records of all time and
// of each calendar month, and the latest year's months among the years, as
// `nimbrel records` gives them.
#include "commands/records_output.h"
#include "commands/site_html.h"
#include "commands/site_pages.h"
#include "console/text_encoders.h"
#include "figures/diary_records.h"

namespace nimbrel {
namespace {

// Every quantity but temperature gets a length unit. The degree sign is an HTML entity, because
// callers put the result into the page's markup as it stands.
std::string UnitAfter(Quantity quantity, Units units) {
  if (quantity == Quantity::kTemperature) return units == Units::kMetric ? "&deg;C" : "&deg;F";
  return units == Units::kMetric ? "mm" : "in";
}

// Writes one row for each of RecordForms(), in that order. The form says how to show a record, and
// its kind, used as an index, finds the record in `set`, so the kinds and the slots of a RecordSet
// must stay in step.
void RecordTable(std::string_view caption, const RecordSet& set, Units units, HtmlPage& page) {
  page.BeginTable(caption) << "<thead><tr>";
  for (const std::string_view heading : {"Record", "Value", "Date", "Shared with"}) {
    page.ColumnHead(heading);
  }
  page << "</tr></thead>\n<tbody>\n";
  for (const RecordForm& form : RecordForms()) {
    const Record& record = set[static_cast<std::size_t>(form.kind)];
    page << "<tr>";
    page.RowHead(HtmlText(form.label));
    if (record.value) {
      // A record of a month keeps the first seven characters of its date, so 1993-07-14 shows as
      // 1993-07. `sharing` counts the record shown as well: 3 gives "2 more", and 1 leaves the
      // cell empty.
      const std::string date = IsoDate(record.date);
      page << "<td>" << ShownIn(*record.value, form.quantity, units).Text() << " "
           << UnitAfter(form.quantity, units) << "</td><td>"
           << (form.of_month ? date.substr(0, 7) : date) << "</td><td>"
           << (record.sharing > 1 ? std::to_string(record.sharing - 1) + " more" : "") << "</td>";
    } else {
      // A record with no value still gets its row and its four cells, so that the columns line up.
      page << "<td>--</td><td></td><td></td>";
    }
    page << "</tr>\n";
  }
  page << "</tbody>\n";
  page.EndTable();
}

// One line of a month's inner list. Without a value the item ends early and no standing words are
// asked for. `precip` chooses the unit and also goes on to StandingWordsOf.
std::string StandingItem(std::string_view what, const Standing& standing, bool precip, int month,
                         Units units) {
  std::string item = "<li>" + std::string(what) + " ";
  if (!standing.value) return item + "-- (days missing)</li>";
  const Quantity quantity = precip ? Quantity::kPrecipitation : Quantity::kTemperature;
  return item + ShownIn(*standing.value, quantity, units).Text() + " " +
         UnitAfter(quantity, units) + ": " + StandingWordsOf(standing, precip, month) + "</li>";
}

}  // namespace

SitePage RecordsPage(const SiteSource& source, std::span<const YearFigures> years,
                     std::string_view site) {
  const DiaryRecords records = RecordsOf(source.days, years, std::nullopt);
  HtmlPage page("Records - " + std::string(site), site);
  page << "<h1>Records</h1>\n";
  RecordTable("All time", records.all_time, source.units, page);
  // Months count from 1 and the array from 0, so July, 7, is months[6].
  for (int m = 1; m <= 12; ++m) {
    RecordTable(MonthName(m), records.months[static_cast<std::size_t>(m - 1)], source.units, page);
  }
  if (!records.standings.empty()) {
    // The year is read without a test, so RecordsOf must set it whenever it gives standings.
    page << "<h2>" << std::to_string(*records.year) << " among the years</h2>\n<ul>\n";
    for (const MonthStanding& standing : records.standings) {
      // The outer item stays open around the inner list and is closed after it.
      page << "<li>";
      page.Link(MonthPageName(standing.year, standing.month),
                std::string(MonthName(standing.month)));
      page << "<ul>" << StandingItem("mean", standing.mean, false, standing.month, source.units)
           << StandingItem("precipitation", standing.precip, true, standing.month, source.units)
           << "</ul></li>\n";
    }
    page << "</ul>\n";
  }
  // The limits of five and three days are plain words here, so a change to the rule for means has
  // to be made in this text too.
  page << "<p>A month&#39;s record is dated by its month; &ldquo;2 more&rdquo;: two more days or "
          "months share it, the first named. A month&#39;s mean counts when no more than five of "
          "its days, and no more than three in a row, miss the high or the low; its "
          "precipitation when no day misses it. &ldquo;Since&rdquo;: the latest earlier year that "
          "was warmer, colder, wetter or drier.</p>\n";
  return {std::string(kRecordsPage), page.Done()};
}

}  // namespace nimbrel
