/*
 * Checks how texts with line breaks are laid out on an 80-column screen, then holds the reference
 * pages to that layout. The first two tests fix the rules of PrintTexts and FlowedText on small
 * samples. The others run over the real texts, so a row edited beyond the width fails here, named
 * by its table and its first 40 characters.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "reference/documentation_text.h"
#include "reference/equipment_text.h"
#include "reference/flowed_text.h"
#include "reference/weather_facts_text.h"
#include "support/screen_text.h"
#include "support/test_rig.h"

namespace nimbrel {
namespace {

using testing::Row;

std::string TrimRight(std::string_view text) {
  // For a text of blanks only, the search returns npos, and npos + 1 wraps to 0, which gives an
  // empty string.
  return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

TEST(FlowedText, EachRowOfATextEndsItsScreenRow) {
  testing::TestRig rig;
  const std::string full(80, 'w');
  // A row of exactly 80 characters already reaches the right edge; the break after it must not add
  // a blank row.
  const std::string after_full = full + "\nafter a full row";
  const std::string_view texts[] = {"first row\nsecond row", after_full,
                                    "before a blank row\n\nafter it", "last"};
  PrintTexts(rig.console, texts);
  const std::string_view expected[] = {
      "first row",          "second row", full,       "after a full row",
      "before a blank row", "",           "after it", "last"};
  for (int row = 1; row <= 8; ++row) EXPECT_EQ(Row(rig.screen(), row), expected[row - 1]) << row;
  EXPECT_EQ(rig.screen().row(), 9);
  EXPECT_EQ(rig.screen().column(), 1);
}

TEST(FlowedText, IsOneItemPaddedToTheRightEdge) {
  // The break becomes blanks up to column 80, here 78 of them after ab. The last row stays
  // unpadded.
  EXPECT_EQ(FlowedText("ab\ncd"), "ab" + std::string(78, ' ') + "cd");
  EXPECT_EQ(FlowedText("no break"), "no break");
  EXPECT_EQ(FlowedText(""), "");
}

struct TextTable {
  std::string_view name;
  std::span<const std::string_view> texts;
};

const TextTable kTables[] = {
    {"facts page 1", kFactsPage1},
    {"facts page 2", kFactsPage2},
    {"facts page 3", kFactsPage3},
    {"facts page 4", kFactsPage4},
    {"equipment page 1", kEquipmentPage1},
    {"equipment page 2", kEquipmentPage2},
    {"equipment page 3", kEquipmentPage3},
    {"equipment page 4", kEquipmentPage4},
    {"about page", kAboutPage},
    {"revisions page 1", kRevisionPage1},
    {"revisions page 2", kRevisionPage2},
    {"revisions page 3", kRevisionPage3},
    {"future ideas page", kFutureIdeasPage},
};

// Printed on its own, every text shows exactly the rows it was written in: no
// row is longer than the screen, so none is broken inside a word.
TEST(ReferenceTexts, EveryRowFitsTheScreenAndEndsWhereItWasWritten) {
  for (const TextTable& table : kTables) {
    for (std::string_view text : table.texts) {
      SCOPED_TRACE(std::string(table.name) + ": " + std::string(text.substr(0, 40)));
      const std::vector<std::string_view> rows = TextRows(text);
      ASSERT_LE(rows.size(), 24u);
      // A fresh screen for each text makes row i of the text land on screen row i + 1.
      testing::TestRig rig;
      PrintTexts(rig.console, std::span(&text, 1));
      for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_LE(rows[i].size(), 80u) << rows[i];
        EXPECT_EQ(Row(rig.screen(), static_cast<int>(i) + 1), TrimRight(rows[i]));
      }
      EXPECT_EQ(rig.screen().row(), static_cast<int>(rows.size()) + 1);
    }
  }
}

TEST(ReferenceTexts, DiagramFitsItsSeventyFiveColumns) {
  // The diagram is an array of rows rather than a text with breaks, so its rows are measured
  // directly.
  ASSERT_EQ(std::size(kAdiabaticDiagram), 13u);
  for (std::string_view row : kAdiabaticDiagram) EXPECT_LE(row.size(), 75u) << row;
}

}  // namespace
}  // namespace nimbrel
