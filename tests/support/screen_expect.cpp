/*
 * Reads a screen as rows of text and rows of colour letters and compares both with rows a test has
 * written out. ScreenIs() splits the expected text with Lines() and lets CompareRows() add each
 * differing row to one shared report, so a single failure names them all. The report ends with the
 * whole screen and its colour map.
 */
#include "support/screen_expect.h"

#include <vector>

#include "support/screen_text.h"

namespace nimbrel::testing {

namespace {

// Indexed by colour number: 1 gives b, 14 gives Y.
constexpr char kColourLetters[] = "kbgcrmywKBGCRMYW";

// The text after the last newline is a row too, even when empty: "ab\n" gives "ab" and "", and an
// empty text gives one empty row.
std::vector<std::string> Lines(std::string_view text) {
  if (text.starts_with('\n')) text.remove_prefix(1);
  std::vector<std::string> lines;
  for (;;) {
    const auto end = text.find('\n');
    std::string line(text.substr(0, end));
    // On a line of blanks only the search gives npos, and npos + 1 wraps to 0, so the whole line
    // is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(std::move(line));
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

std::string ColourRow(const Screen& screen, int row) {
  const std::string text = screen.RowText(row);
  const auto last = text.find_last_not_of(' ');
  std::string out;
  if (last == std::string_view::npos) return out;
  // `last` counts from 0 and columns from 1: a last character at index 4 gives letters for columns
  // 1 to 5. Blanks before it get a letter too.
  for (int column = 1; column <= static_cast<int>(last) + 1; ++column) {
    out += kColourLetters[screen.at(row, column).fg & 15];
  }
  return out;
}

std::vector<std::string> TextRows(const Screen& screen) {
  std::vector<std::string> rows;
  for (int row = 1; row <= kRows; ++row) rows.push_back(Row(screen, row));
  return rows;
}

std::vector<std::string> ColourRows(const Screen& screen) {
  std::vector<std::string> rows;
  for (int row = 1; row <= kRows; ++row) rows.push_back(ColourRow(screen, row));
  return rows;
}

std::string Joined(const std::vector<std::string>& rows) {
  std::string out;
  for (const std::string& row : rows) out += row + "\n";
  return out;
}

// Appends to `report` every row where `shown` differs from `expected`, and
// says whether all agreed. Rows not given in `expected` must be empty.
bool CompareRows(std::string_view what, const std::vector<std::string>& shown,
                 std::vector<std::string> expected, std::string& report) {
  // Checked before the resize below, which would otherwise cut the surplus rows off and let them
  // pass unnoticed.
  if (expected.size() > shown.size()) {
    report += std::string(what) + ": " + std::to_string(expected.size()) + " rows given for " +
              std::to_string(shown.size()) + "\n";
    return false;
  }
  // Rows left out become empty strings, which is also what a blank screen row gives in both the
  // text and the colour form.
  expected.resize(shown.size());
  bool same = true;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] == expected[i]) continue;
    same = false;
    report += std::string(what) + " row " + std::to_string(i + 1) + "\n  expected |" + expected[i] +
              "|\n     shown |" + shown[i] + "|\n";
  }
  return same;
}

}  // namespace

const std::string kTitleFrameRows = R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║                                                                              ║
║              Nimbrel - version 3.50                                          ║
║                Forecasts, calculators and a diary for home weather watchers  ║
║                                                                              ║
╚══════════════════════════════════════════════════════════════════════════════╝)";

const std::string kTitleFrameColours = R"(
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbyyyyyyyyyyyyyyyyyyyyyybbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyybbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb)";

std::string ColourMap(const Screen& screen) {
  return Joined(ColourRows(screen));
}

::testing::AssertionResult ScreenIs(const Screen& screen, std::string_view rows,
                                    std::string_view colours) {
  std::string report;
  bool same = CompareRows("text", TextRows(screen), Lines(rows), report);
  if (!colours.empty()) {
    // CompareRows() stands before the && so that it runs, and reports the colours, even when the
    // text already differed.
    same = CompareRows("colour", ColourRows(screen), Lines(colours), report) && same;
  }
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\n"
                                       << report << "the screen shown:\n"
                                       << Joined(TextRows(screen)) << "its colours:\n"
                                       << ColourMap(screen);
}

}  // namespace nimbrel::testing
