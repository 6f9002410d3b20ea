/*
 * Builds the rows of the record table as strings and prints nothing itself. Edge makes the two
 * horizontal borders, and the other rows pass through Boxed, which brings them to the same width.
 * The caller is responsible for printing them in the right order.
 */
#include "reference/record_table.h"

#include "console/glyphs.h"

namespace nimbrel {

namespace {

// With one border character on each side this gives rows of 79 characters, one short of an
// 80-column screen.
constexpr std::size_t kInnerWidth = 77;
constexpr std::size_t kNameWidth = 17;

std::string Edge(char left, char right) {
  return left + std::string(kInnerWidth, glyph::kDoubleHorizontal) + right;
}

// The inner 77 columns between the side borders.
std::string Boxed(std::string_view inner) {
  std::string row(1, glyph::kDoubleVertical);
  row += inner;
  // The left border is already in the string, hence the 1. The resize pads short text and also
  // cuts anything past 77 characters, so the right border stays in column 79 whatever the text.
  row.resize(1 + kInnerWidth, ' ');
  return row + glyph::kDoubleVertical;
}

std::string Blanks(std::size_t count) {
  return std::string(count, ' ');
}

}  // namespace

std::string RecordTopBorder() {
  return Edge(glyph::kDoubleTopLeft, glyph::kDoubleTopRight);
}
std::string RecordBottomBorder() {
  return Edge(glyph::kDoubleBottomLeft, glyph::kDoubleBottomRight);
}
std::string RecordTitleRow() {
  return Boxed("                      Record Temperatures By State");
}
std::string RecordBlankBoxRow() {
  return Boxed("");
}
// The blanks are counted to match RecordRow: the two Date headings start in columns 30 and 63 and
// Low F. in 54. A change of spacing in one needs the same change in the other.
std::string RecordHeaderRow() {
  return Boxed("  STATE           High F.   Date                    Low F.   Date");
}
std::string RecordUnderlineRow() {
  // Starting in column 4, 69 marks reach column 72, where a ten-character low date ends.
  return Boxed(Blanks(2) + std::string(69, '~'));
}

// The columns line up only if high and low are three characters wide and high_date is ten, since
// these are not padded here. Then 21 + 3 + 6 = 30 for the high date, 30 + 10 + 14 = 54 for the low
// and 54 + 3 + 6 = 63 for its date.
std::string RecordRow(const StateRecord& record) {
  std::string name(record.name);
  // Pads the name to 17 characters, columns 4 to 20, and cuts a longer one so that it cannot push
  // the figures to the right.
  name.resize(kNameWidth, ' ');
  return Boxed(Blanks(2) + name + std::string(record.high) + Blanks(6) +
               std::string(record.high_date) + Blanks(14) + std::string(record.low) + Blanks(6) +
               std::string(record.low_date));
}

}  // namespace nimbrel
