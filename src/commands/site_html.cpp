/*
 * Builds the markup the site's pages share in one growing string, and turns years and months into
 * the names of periods and pages. An HtmlPage opens the document up to its main part when
 * constructed; the caller then appends through its methods or straight into html(), and Done
 * closes what the constructor opened and moves the string out, so it comes last. Tables and figure
 * cells come in begin and end pairs that the caller must match. Titles, captions and link texts
 * are appended as given, so plain text goes through HtmlText first.
 */
#include "commands/site_html.h"

#include <charconv>
#include <iterator>

#include "console/text_encoders.h"

namespace nimbrel {
namespace {

constexpr std::string_view kNoFigure = "--";
// About what a month's page takes, so that it is seldom moved as it grows.
constexpr std::size_t kPageRoom = 24 * 1024;

// The links at the top of every page.
constexpr std::string_view kSiteLinks =
    "<nav aria-label=\"Site\"><ul class=\"links\"><li><a href=\"index.html\">Latest</a></li>"
    "<li><a href=\"index.html#years\">Years</a></li>"
    "<li><a href=\"records.html\">Records</a></li></ul></nav>\n";

// `number` with at least `width` characters, zeros before it as printf's
// "%0*d" puts them: a minus counts among them.
void AppendPadded(int number, int width, std::string& text) {
  char digits[16];
  // Widened first, so that even the lowest int can be negated.
  const long long whole = number;
  const auto magnitude = static_cast<unsigned long long>(whole < 0 ? -whole : whole);
  char* const end = std::to_chars(digits, std::end(digits), magnitude).ptr;
  if (whole < 0) {
    // The minus takes one of the places: -5 at width 4 becomes "-005".
    text += '-';
    --width;
  }
  const auto length = static_cast<int>(end - digits);
  // A number as long as the width or longer is written whole: 12345 at width 4 stays "12345".
  if (length < width) text.append(static_cast<std::size_t>(width - length), '0');
  text.append(digits, end);
}

}  // namespace

std::string YearPeriod(int year) {
  std::string period;
  AppendPadded(year, 4, period);
  return period;
}

std::string YearPageName(int year) {
  return YearPeriod(year) + ".html";
}

std::string MonthPeriod(int year, int month) {
  std::string period;
  AppendPadded(year, 4, period);
  period += '-';
  AppendPadded(month, 2, period);
  return period;
}

std::string MonthPageName(int year, int month) {
  return MonthPeriod(year, month) + ".html";
}

void AppendWhole(int number, std::string& html) {
  char digits[16];
  html.append(digits, std::to_chars(digits, std::end(digits), number).ptr);
}

std::string HtmlText(std::string_view text) {
  return XmlEscaped(text);
}

HtmlPage::HtmlPage(std::string_view title, std::string_view site) {
  html_.reserve(kPageRoom);
  html_.append("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n")
      .append("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n")
      .append("<title>")
      .append(title)
      .append("</title>\n<link rel=\"stylesheet\" href=\"style.css\">\n</head>\n<body>\n<header>")
      .append("<p class=\"site\">")
      .append(site)
      .append("</p>\n")
      .append(kSiteLinks)
      .append("</header>\n<main>\n");
}

HtmlPage& HtmlPage::Link(std::string_view page, std::string_view text) {
  html_.append("<a href=\"").append(page).append("\">").append(text).append("</a>");
  return *this;
}

HtmlPage& HtmlPage::BeginTable(std::string_view caption, std::string_view period) {
  html_.append("<div class=\"scroll\"><table");
  if (!period.empty()) html_.append(" data-period=\"").append(period).append("\"");
  html_.append(">\n<caption>").append(caption).append("</caption>\n");
  return *this;
}

HtmlPage& HtmlPage::EndTable() {
  html_.append("</table></div>\n");
  return *this;
}

HtmlPage& HtmlPage::ColumnHead(std::string_view html) {
  html_.append("<th scope=\"col\">").append(html).append("</th>");
  return *this;
}

HtmlPage& HtmlPage::RowHead(std::string_view html) {
  html_.append("<th scope=\"row\">").append(html).append("</th>");
  return *this;
}

std::size_t HtmlPage::BeginFigure(std::string_view key, std::string_view period) {
  html_.append("<td data-key=\"").append(key).append("\"");
  if (!period.empty()) html_.append(" data-period=\"").append(period).append("\"");
  html_ += '>';
  // A position rather than a pointer, so it still holds when the string moves as it grows;
  // EndFigure compares it with the size to see whether the cell got any text.
  return html_.size();
}

HtmlPage& HtmlPage::EndFigure(std::size_t begun) {
  if (html_.size() == begun) html_.append(kNoFigure);
  html_.append("</td>");
  return *this;
}

std::string HtmlPage::Done() {
  html_.append("</main>\n</body>\n</html>\n");
  // Leaves the page without its text, so nothing is to be appended or read after this.
  return std::move(html_);
}

}  // namespace nimbrel
