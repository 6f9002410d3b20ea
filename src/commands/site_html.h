// The pieces every page of the diary's web site is made of: the page's
// frame (its language, title, style sheet and the links between pages),
// text made safe for HTML, and tables whose cells name the figure they
// show, so that a page can be held against the summary's JSON.
#pragma once

#include <string>
#include <string_view>

namespace nimbrel {

// A page's name in the site for a year, and for a month of a year:
// "1993.html", "1993-07.html".
std::string YearPageName(int year);
std::string MonthPageName(int year, int month);
// "1993" and "1993-07", as a month's period is written in its page and its name.
std::string YearPeriod(int year);
std::string MonthPeriod(int year, int month);

// The digits of a whole number appended to `html`: a day, a year.
void AppendWhole(int number, std::string& html);

// `text` (UTF-8) with the characters that would end a text or an
// attribute written as entities.
std::string HtmlText(std::string_view text);

// A page of the site: its head and the links at its top, then what the
// caller appends, then its end.
class HtmlPage {
 public:
  // `title` and `site` are HTML already; `site` names the station or the
  // diary on every page.
  HtmlPage(std::string_view title, std::string_view site);

  // Markup appended as it is.
  HtmlPage& operator<<(std::string_view html) {
    html_.append(html);
    return *this;
  }
  // The page so far, for a writer of many short pieces, such as the cells
  // of a table, to append to in place.
  std::string& html() { return html_; }
  // A link to `page` (a name in the site), its text HTML already.
  HtmlPage& Link(std::string_view page, std::string_view text);
  // A table's start: a box that scrolls sideways when the table is too wide
  // for the screen, the table, and its caption. `period` (as the summary's
  // JSON names the entry: "1993", "1993-07"), when given, is the period of
  // every figure in the table.
  HtmlPage& BeginTable(std::string_view caption, std::string_view period = {});
  HtmlPage& EndTable();
  // A header cell of a column, or of a row.
  HtmlPage& ColumnHead(std::string_view html);
  HtmlPage& RowHead(std::string_view html);
  // A cell showing the figure `key` of the entry of `period` (empty for
  // the table's or the row's): its start, then its text appended to html()
  // by the caller, then its end, "--" where nothing was appended.
  std::size_t BeginFigure(std::string_view key, std::string_view period = {});
  HtmlPage& EndFigure(std::size_t begun);

  // The page's end, and the whole page.
  std::string Done();

 private:
  std::string html_;
};

}  // namespace nimbrel
