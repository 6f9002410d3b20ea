/*
 * Pins down the exact bytes of a quoted line, which texts may go into one, and what must be
 * written before a line added to existing text.
 */
#include "fields/field_writer.h"

#include <gtest/gtest.h>

namespace nimbrel {
namespace {

TEST(FieldWriter, FieldsInQuotesJoinedByCommasThenCrLf) {
  EXPECT_EQ(QuotedLine({"Reno", "1"}), "\"Reno\",\"1\"\r\n");
  EXPECT_EQ(QuotedLine({"", "a,b", ""}), "\"\",\"a,b\",\"\"\r\n");
  EXPECT_EQ(QuotedLine({""}), "\"\"\r\n");
}

TEST(FieldWriter, AppendedLinesFollowWhatTheTextHeld) {
  std::string text = "\"x\"\r\n";
  const std::string_view first[] = {"Reno", ""};
  const std::string_view second[] = {"12,13"};
  AppendQuotedLine(first, text);
  AppendQuotedLine(second, text);
  EXPECT_EQ(text, "\"x\"\r\n\"Reno\",\"\"\r\n\"12,13\"\r\n");
}

TEST(FieldWriter, OnlyTextsWithoutDoubleQuotesFit) {
  EXPECT_TRUE(FitsQuotedField("12,13"));
  EXPECT_TRUE(FitsQuotedField(""));
  EXPECT_FALSE(FitsQuotedField("30\""));
  EXPECT_FALSE(FitsQuotedField("\""));
}

// The break depends on the last byte already there: a lone CR needs just its LF, and after a comma
// a break would add an empty field.
TEST(FieldWriter, ALineStartsALineOfItsOwn) {
  EXPECT_EQ(LineBreakAfter('\n'), "");
  EXPECT_EQ(LineBreakAfter('\r'), "\n");
  EXPECT_EQ(LineBreakAfter(','), "");
  EXPECT_EQ(LineBreakAfter('"'), "\r\n");
  EXPECT_EQ(LineBreakAfter(' '), "\r\n");
}

}  // namespace
}  // namespace nimbrel
