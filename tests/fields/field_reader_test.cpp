/*
 * Checks FieldReader against tables of file bytes and the fields they must yield. ReadAll takes
 * one field at a time, asking AtEnd before each Next; ReadRecords takes two at a time, asking
 * EndOfRecords before each record. Both gather what they read into a struct that is compared
 * whole, so a wrong field and a missed cut fail alike. The later tests drive a reader directly to
 * look at its state once Next falls short.
 */
#include "fields/field_reader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/memory_files.h"
#include "support/piece_sizes.h"

namespace nimbrel {
namespace {

using namespace std::string_literals;
using testing::FileOp;
using testing::MemoryFiles;
using testing::OpenedBytes;

const std::string kName = "fields.txt";

struct Read {
  std::vector<std::string> fields;
  bool cut_short = false;  // the last field was not whole
  bool operator==(const Read&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Read.
void PrintTo(const Read& read, std::ostream* os) {
  for (const std::string& field : read.fields) *os << '[' << field << ']';
  if (read.cut_short) *os << " cut short";
}

// Stops at the first field that Next reports as not whole and leaves it out, so a cut read lists
// the whole fields before it.
Read ReadAll(const std::string& bytes) {
  const OpenedBytes opened(bytes);
  FieldReader reader(*opened.file);
  Read read;
  while (!reader.AtEnd()) {
    // A Next that appended to the string, or left it untouched for an empty field, would show up
    // as "old" in the result.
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

// CR LF is one separator, like a comma, a lone CR or a lone LF, and outside quotes each ends one
// field: a,, CR LF CR LF b gives a, three empty fields and b. A separator at the very end starts
// no further field, but blanks after it leave AtEnd false and make the following Next fail.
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
  // Grows by a byte a round, cycling through a letter, a comma, a blank, CR and LF, so that
  // separators stand inside the quotes and must not end the field.
  std::string text;
  for (std::size_t length = 0; length <= 40; ++length) {
    EXPECT_EQ(ReadAll("\"" + text + "\",\"" + text + "\""), (Read{{text, text}})) << length;
    // Without its closing quote the second field is cut short at every length, even 0, while the
    // empty field before it stays whole.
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
      Read expected;
      std::string padding;
      // A padding field of size - 3 letters takes size bytes with its two quotes and its CR, hence
      // the bounds 3 and kLongestField + 3. That CR stands as a separator of its own only while no
      // case begins with LF, which would join it.
      for (std::size_t size :
           testing::PieceSizes(FieldReader::kBlockSize - cut, 3, FieldReader::kLongestField + 3)) {
        expected.fields.emplace_back(size - 3, 'p');
        padding += "\"" + expected.fields.back() + "\"\r";
      }
      expected.fields.insert(expected.fields.end(), c.read.fields.begin(), c.read.fields.end());
      expected.cut_short = c.read.cut_short;
      EXPECT_EQ(ReadAll(padding + c.bytes), expected) << c.name << " cut " << cut;
    }
  }
}

// Records of two fields as the city file holds them, read as its reader
// reads them: what passes between records, and where an end mark ends them.
struct Records {
  std::vector<std::vector<std::string>> records;
  bool cut_short = false;
  std::optional<std::uint64_t> end_mark;
  bool operator==(const Records&) const = default;
};

void PrintTo(const Records& read, std::ostream* os) {
  for (const auto& record : read.records) {
    *os << '{';
    for (const std::string& field : record) *os << '[' << ::testing::PrintToString(field) << ']';
    *os << '}';
  }
  if (read.cut_short) *os << " cut short";
  if (read.end_mark) *os << " mark at " << *read.end_mark;
}

// EndOfRecords has to come before each record, since it passes over blank lines and end marks that
// Next would take as fields. A count under 2 means the file ended inside a record; that record is
// dropped and end_mark stays empty.
Records ReadRecords(const std::string& bytes) {
  const OpenedBytes opened(bytes);
  FieldReader reader(*opened.file);
  Records read;
  while (!reader.EndOfRecords()) {
    std::vector<std::string> record(2);
    std::string* const fields[] = {&record[0], &record[1]};
    read.cut_short = reader.Next(fields) < 2;
    if (read.cut_short) return read;
    read.records.push_back(record);
  }
  read.end_mark = reader.end_mark();
  return read;
}

struct BetweenRecordsCase {
  const char* name;
  std::string bytes;
  Records read;
};

using Fields = std::vector<std::vector<std::string>>;
Records Whole(Fields records) {
  return {std::move(records), false, std::nullopt};
}
Records CutShort(Fields records) {
  return {std::move(records), true, std::nullopt};
}
Records EndedByAMark(Fields records, std::uint64_t mark) {
  return {std::move(records), false, mark};
}

// kBetweenRecords copies these while it is initialised, so they have to stay above it: within one
// file such constants are initialised in the order they are defined.
const std::vector<std::string> kAB = {"a", "b"};
const std::vector<std::string> kCD = {"c", "d"};

// A mark's place is the offset of its first byte: "a","b" CR LF takes 3 + 1 + 3 + 2 = 9 bytes, so
// a mark after it is at 9, at 10 behind one more blank, and at 7 with no line end. Texts holding
// NULs need the s suffix, or they would end at the first NUL.
const BetweenRecordsCase kBetweenRecords[] = {
    {"nothing", "", Whole({})},
    {"one record", "\"a\",\"b\"\r\n", Whole({kAB})},
    {"blank lines before and between records", "\r\n  \r\n\"a\",\"b\"\r\n\r\n \n\r\"c\",\"d\"",
     Whole({kAB, kCD})},
    {"a doubled line end", "\"a\",\"b\"\r\r\n\"c\",\"d\"\r\r\n", Whole({kAB, kCD})},
    {"blank lines at the end", "\"a\",\"b\"\r\n\r\n   \r\n", Whole({kAB})},
    {"an empty line inside a record is an empty field", "\"a\",\r\n\r\n", Whole({{"a", ""}})},
    {"an end mark last", "\"a\",\"b\"\r\n\x1A", EndedByAMark({kAB}, 9)},
    {"an end mark and its padding", "\"a\",\"b\"\r\n \x1A\x1A\0\0 \r\n\x1A\0"s,
     EndedByAMark({kAB}, 10)},
    {"an end mark that tabs pad", "\"a\",\"b\"\r\n\x1A\t", EndedByAMark({kAB}, 9)},
    {"an end mark, tabs, then records", "\x1A\t\t\"c\",\"d\"", Whole({kCD})},
    {"an end mark right after the last field", "\"a\",\"b\"\x1A", EndedByAMark({kAB}, 7)},
    {"an end mark alone", "\x1A", EndedByAMark({}, 0)},
    {"an end mark that records follow is passed over", "\"a\",\"b\"\r\n\x1A\"c\",\"d\"\r\n",
     Whole({kAB, kCD})},
    {"an end mark, its padding, then records", "\x1A\0\0\r\n\x1A \"c\",\"d\""s, Whole({kCD})},
    {"an end mark inside a quoted field", "\"\x1A\",\"b\"", Whole({{"\x1A", "b"}})},
    {"an end mark where a record's second field starts", "\"a\",\x1A", Whole({{"a", "\x1A"}})},
    {"a NUL where a record starts is a field", "\"a\",\"b\"\r\n\0\0"s, CutShort({kAB})},
};

TEST(FieldReader, PassesOverWhatStandsBetweenRecords) {
  for (const BetweenRecordsCase& c : kBetweenRecords) {
    EXPECT_EQ(ReadRecords(c.bytes), c.read) << c.name;
  }
}

// An end mark whose padding runs on over many blocks ends the records, in
// the reader's one block; one that a record follows there is passed over.
TEST(FieldReader, AnEndMarksPaddingTakesNoMemory) {
  const std::string padding = "\x1A" + std::string(5 * FieldReader::kBlockSize, '\0');
  // The mark is still told at 9, where it stood, although the reader went five blocks past it to
  // learn that no record follows.
  EXPECT_EQ(ReadRecords("\"a\",\"b\"\r\n" + padding), EndedByAMark({kAB}, 9));
  EXPECT_EQ(ReadRecords(padding + "\"c\",\"d\""), Whole({kCD}));
}

// No field is longer than kLongestField: a longer one ends the reading,
// wherever it stands and however it is written, with no more memory than
// the reader's block.
TEST(FieldReader, AFieldLongerThanTheLongestEndsTheReading) {
  constexpr std::size_t kLongest = FieldReader::kLongestField;
  const std::string longest(kLongest, 'x');
  const std::string longer(kLongest + 1, 'x');
  const std::string far_longer(3 * FieldReader::kBlockSize, '\0');
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t whole;  // fields read before the reading ends
    bool too_long;
  };
  const Case cases[] = {
      {"the longest quoted", "\"a\",\"" + longest + "\",\"b\"", 3, false},
      {"the longest bare", longest + ",b", 2, false},
      {"one byte longer, quoted", "\"a\",\"" + longer + "\",\"b\"", 1, true},
      {"one byte longer, bare", "a," + longer + "\r\nb", 1, true},
      {"one byte longer at the end", "a,\"" + longer + "\"", 1, true},
      {"one byte longer, cut short", "a,\"" + longer, 1, true},
      {"across blocks, quoted", "a,\"" + far_longer + "\"", 1, true},
      {"across blocks, bare", far_longer + ",b", 0, true},
      {"across blocks, cut short", "\"" + far_longer, 0, true},
      {"blanks before a field are no part of it",
       std::string(3 * FieldReader::kBlockSize, ' ') + "\"a\"", 1, false},
  };
  for (const Case& c : cases) {
    const OpenedBytes opened(c.bytes);
    FieldReader reader(*opened.file);
    // One string more than the whole fields expected, so that Next has to stop by itself and not
    // for want of places to fill.
    std::vector<std::string> texts(c.whole + 1);
    std::vector<std::string*> fields;
    for (std::string& text : texts) fields.push_back(&text);
    EXPECT_EQ(reader.Next(fields), c.whole) << c.name;
    EXPECT_EQ(reader.FieldTooLong(), c.too_long) << c.name;
    if (c.too_long) {
      EXPECT_TRUE(reader.AtEnd()) << c.name;
    }
  }
}

// How a file that ends inside a record ends, for completing the record.
TEST(FieldReader, TellsHowTheFileEndsInsideARecord) {
  // Blanks do not change the answer: after a separator it stays kAfterSeparator, after a closing
  // quote kAfterField.
  const std::pair<std::string, FieldReader::CutEnd> cases[] = {
      {"\"a\",", FieldReader::CutEnd::kAfterSeparator},
      {"\"a\"\r\n  ", FieldReader::CutEnd::kAfterSeparator},
      {"\"a\"\r", FieldReader::CutEnd::kAfterSeparator},
      {"\"a\"", FieldReader::CutEnd::kAfterField},
      {"\"a\"  ", FieldReader::CutEnd::kAfterField},
      {"a", FieldReader::CutEnd::kAfterField},
      {"\"a\",\"b", FieldReader::CutEnd::kInsideQuotes},
  };
  for (const auto& [bytes, cut_end] : cases) {
    const OpenedBytes opened(bytes);
    FieldReader reader(*opened.file);
    std::string fields[3];
    std::string* const into[] = {&fields[0], &fields[1], &fields[2]};
    EXPECT_LT(reader.Next(into), 3u) << bytes;
    EXPECT_EQ(reader.cut_end(), cut_end) << bytes;
  }
}

TEST(FieldReader, AFailedReadEndsTheFileAndIsToldOnce) {
  MemoryFiles files;
  files.Put(kName, "\"a\",\"b\"\r\n");
  files.FailOn(kName, FileOp::kRead, EIO);
  std::unique_ptr<OpenFile> file;
  files.Open(kName, OpenMode::kRead, file);
  FieldReader reader(*file);
  // The file holds two fields, yet a failed read looks like its end; TakeFailure tells the two
  // apart, and taking the error clears it.
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.TakeFailure(), EIO);
  EXPECT_EQ(reader.TakeFailure(), 0);
}

}  // namespace
}  // namespace nimbrel
