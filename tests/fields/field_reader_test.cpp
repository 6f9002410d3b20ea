#include "fields/field_reader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "support/memory_files.h"

namespace nimbrel {
namespace {

using testing::FileOp;
using testing::MemoryFiles;

const std::string kName = "fields.txt";

struct Read {
  std::vector<std::string> fields;
  bool cut_short = false;  // the last field was not whole
  bool operator==(const Read&) const = default;
};

void PrintTo(const Read& read, std::ostream* os) {
  for (const std::string& field : read.fields) *os << '[' << field << ']';
  if (read.cut_short) *os << " cut short";
}

Read ReadAll(const std::string& bytes) {
  MemoryFiles files;
  files.Put(kName, bytes);
  std::unique_ptr<OpenFile> file;
  files.Open(kName, OpenMode::kRead, file);
  FieldReader reader(*file);
  Read read;
  while (!reader.AtEnd()) {
    std::string field = "old";
    read.cut_short = !reader.Next(field);
    if (read.cut_short) break;
    read.fields.push_back(field);
  }
  return read;
}

struct GrammarCase {
  const char* name;
  std::string bytes;
  Read read;
};

const GrammarCase kGrammar[] = {
    {"nothing", "", {}},
    {"quoted fields joined by commas", "\"a\",\"b\"\r\n", {{"a", "b"}}},
    {"commas and line ends inside quotes", "\"a,b\r\nc\",\"\"", {{"a,b\r\nc", ""}}},
    {"every line end separates", "a\r\nb\rc\nd", {{"a", "b", "c", "d"}}},
    {"one separator after each field", "a,,\r\n\r\nb", {{"a", "", "", "", "b"}}},
    {"bare fields lose their outer blanks", "  a b  ,  c\r\n", {{"a b", "c"}}},
    {"blanks around quoted fields", "  \"a\"  ,\"b\"  \r\n", {{"a", "b"}}},
    {"text after a closing quote is a field of its own", "\"a\"x,\"b\"", {{"a", "x", "b"}}},
    {"a blank then text after a closing quote", "\"a\" x y ,\"b\"", {{"a", "x y", "b"}}},
    {"a quote inside a bare field is text", "a\"b,c", {{"a\"b", "c"}}},
    {"only blanks left is no further field", "\"a\"\r\n   ", {{"a"}, true}},
    {"a quote that never closes", "\"a\",\"bc", {{"a"}, true}},
    {"bytes next to the quote and high bytes",
     "\"\x21\x23\xA2\x80\xFF\x01\"",
     {{"\x21\x23\xA2\x80\xFF\x01"}}},
};

TEST(FieldReader, ReadsTheQuotedFieldGrammar) {
  for (const GrammarCase& c : kGrammar) EXPECT_EQ(ReadAll(c.bytes), c.read) << c.name;
}

// A quoted field ends at its closing quote however long it is: short ones
// are looked over byte by byte and longer ones searched, and the last field
// of the file is searched to the file's end.
TEST(FieldReader, QuotedFieldsOfEveryLengthEndAtTheirQuote) {
  std::string text;
  for (std::size_t length = 0; length <= 40; ++length) {
    EXPECT_EQ(ReadAll("\"" + text + "\",\"" + text + "\""), (Read{{text, text}})) << length;
    EXPECT_EQ(ReadAll("\"\",\"" + text), (Read{{""}, true})) << length;
    text += "a, \r\n"[length % 5];
  }
}

// The same fields wherever a block of the file ends: a first field fills
// the block up to `cut` bytes before its end, so that the bytes under test
// break there.
TEST(FieldReader, FieldsReadTheSameAcrossBlockEnds) {
  for (const GrammarCase& c : kGrammar) {
    for (std::size_t cut = 1; cut <= c.bytes.size(); ++cut) {
      const std::string first(FieldReader::kBlockSize - cut - 3, 'p');
      Read expected = c.read;
      expected.fields.insert(expected.fields.begin(), first);
      EXPECT_EQ(ReadAll("\"" + first + "\"\r" + c.bytes), expected) << c.name << " cut " << cut;
    }
  }
}

TEST(FieldReader, ShowsTheNextByte) {
  MemoryFiles files;
  files.Put(kName, "a,\x1A");
  std::unique_ptr<OpenFile> file;
  files.Open(kName, OpenMode::kRead, file);
  FieldReader reader(*file);
  std::string field;
  EXPECT_FALSE(reader.NextIs('\x1A'));
  ASSERT_TRUE(reader.Next(field));
  EXPECT_TRUE(reader.NextIs('\x1A'));
  EXPECT_FALSE(reader.AtEnd());
}

TEST(FieldReader, AFailedReadEndsTheFileAndIsToldOnce) {
  MemoryFiles files;
  files.Put(kName, "\"a\",\"b\"\r\n");
  files.FailOn(kName, FileOp::kRead, EIO);
  std::unique_ptr<OpenFile> file;
  files.Open(kName, OpenMode::kRead, file);
  FieldReader reader(*file);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.TakeFailure(), EIO);
  EXPECT_EQ(reader.TakeFailure(), 0);
}

}  // namespace
}  // namespace nimbrel
