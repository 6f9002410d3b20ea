#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>

#include "reference/record_table.h"
#include "reference/reference.h"
#include "reference/screen_walk.h"
#include "reference/state_records.h"

namespace nimbrel {
namespace {

using testing::InkColours;
using testing::ReferenceRig;
using testing::Row;

constexpr std::string_view kTop =
    "╔═════════════════════════════════════════════════════════════════════════════╗";
constexpr std::string_view kTitle =
    "║                      Record Temperatures By State                           ║";
constexpr std::string_view kBlankBox =
    "║                                                                             ║";
constexpr std::string_view kHeader =
    "║  STATE           High F.   Date                    Low F.   Date            ║";
constexpr std::string_view kUnderline =
    "║  ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~      ║";
constexpr std::string_view kBottom =
    "╚═════════════════════════════════════════════════════════════════════════════╝";

const StateRecord& Entry(std::string_view name) {
  for (const StateRecord& record : kStateRecords) {
    if (record.name == name) return record;
  }
  throw std::out_of_range(std::string(name));
}

std::string Fields(const StateRecord& record) {
  std::string fields;
  for (std::string_view field :
       {record.name, record.high, record.high_date, record.low, record.low_date}) {
    if (!fields.empty()) fields += '|';
    fields += field;
  }
  return fields;
}

bool IsDate(std::string_view date) {
  if (date.size() != 10 || date[2] != '-' || date[5] != '-') return false;
  for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9}) {
    if (!std::isdigit(static_cast<unsigned char>(date[i]))) return false;
  }
  const int month = std::stoi(std::string(date.substr(0, 2)));
  const int day = std::stoi(std::string(date.substr(3, 2)));
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// The entry rows of screen rows `first` onward are entries `from` to `to` (from 1).
void ExpectEntries(const Screen& page, int first, std::size_t from, std::size_t to) {
  for (std::size_t entry = from; entry <= to; ++entry) {
    const int row = first + static_cast<int>(entry - from);
    EXPECT_EQ(Row(page, row), testing::Utf8(RecordRow(kStateRecords[entry - 1]))) << "row " << row;
    EXPECT_EQ(InkColours(page, row), "1") << "row " << row;
  }
}

TEST(RecordTable, FiftyOneEntriesInTheirListedOrderAndForm) {
  ASSERT_EQ(std::size(kStateRecords), 51u);
  EXPECT_EQ(kStateRecords[6].name, "Conneticut");
  EXPECT_EQ(kStateRecords[7].name, "Deleware");
  EXPECT_EQ(kStateRecords[8].name, "Washington D.C.");
  std::string_view previous;
  for (const StateRecord& record : kStateRecords) {
    SCOPED_TRACE(record.name);
    if (record.name != "Washington D.C.") {
      EXPECT_LT(previous, record.name);
      previous = record.name;
    }
    EXPECT_LE(record.name.size(), 17u);
    EXPECT_EQ(record.high.size(), 3u);
    EXPECT_EQ(record.high.find_first_not_of("0123456789"), std::string_view::npos);
    EXPECT_TRUE(IsDate(record.high_date));
    ASSERT_EQ(record.low.size(), 3u);
    EXPECT_TRUE(record.low[0] == '-' || record.low[0] == ' ');
    EXPECT_EQ(record.low.substr(1).find_first_not_of("0123456789"), std::string_view::npos);
    EXPECT_TRUE(IsDate(record.low_date));
  }
  EXPECT_EQ(Entry("Hawaii").low, " 14");
  EXPECT_EQ(Entry("Florida").low, "-04");
  EXPECT_EQ(Fields(kStateRecords[0]), "Alabama|110|09-05-1925|-19|01-31-1966");
  EXPECT_EQ(Fields(kStateRecords[15]), "Iowa|118|07-20-1934|-47|01-12-1992");
  EXPECT_EQ(Fields(kStateRecords[16]), "Kansas|121|07-24-1936|-40|02-13-1905");
  EXPECT_EQ(Fields(kStateRecords[34]), "North Dakota|121|07-06-1936|-60|02-15-1936");
  EXPECT_EQ(Fields(kStateRecords[35]), "Ohio|113|07-21-1934|-39|02-10-1889");
  EXPECT_EQ(Fields(kStateRecords[50]), "Wyoming|111|07-12-1900|-63|02-09-1933");
}

TEST(RecordTable, RowsAreSeventyNineColumnsWithTheFieldsInTheirColumns) {
  EXPECT_EQ(testing::Utf8(RecordRow(Entry("Hawaii"))),
            "║  Hawaii           100      04-27-1931               14      01-02-1961      ║");
  EXPECT_EQ(testing::Utf8(RecordRow(Entry("Washington D.C."))),
            "║  Washington D.C.  106      07-20-1930              -15      02-11-1899      ║");
  EXPECT_EQ(testing::Utf8(RecordTopBorder()), kTop);
  EXPECT_EQ(testing::Utf8(RecordTitleRow()), kTitle);
  EXPECT_EQ(testing::Utf8(RecordBlankBoxRow()), kBlankBox);
  EXPECT_EQ(testing::Utf8(RecordHeaderRow()), kHeader);
  EXPECT_EQ(testing::Utf8(RecordUnderlineRow()), kUnderline);
  EXPECT_EQ(testing::Utf8(RecordBottomBorder()), kBottom);
}

TEST(RecordTemperatures, ScrollsByInThreePartsWithAWaitAfterEach) {
  ReferenceRig rig(3);
  const std::vector<Screen> pages = rig.Walk(RecordTemperatures);
  ASSERT_EQ(pages.size(), 3u);

  // The leading blank row has scrolled away: the box starts on row 1.
  const Screen& first = pages[0];
  EXPECT_EQ(Row(first, 1), kTop);
  EXPECT_EQ(Row(first, 2), kTitle);
  EXPECT_EQ(Row(first, 3), kBlankBox);
  EXPECT_EQ(Row(first, 4), kHeader);
  EXPECT_EQ(Row(first, 5), kUnderline);
  for (int row = 1; row <= 5; ++row) EXPECT_EQ(InkColours(first, row), "1");
  EXPECT_EQ(Row(first, 6),
            "║  Alabama          110      09-05-1925              -19      01-31-1966      ║");
  ExpectEntries(first, 6, 1, 16);
  EXPECT_EQ(Row(first, 22), "");
  EXPECT_EQ(Row(first, 23), "  more...");
  EXPECT_EQ(InkColours(first, 23), "0");
  EXPECT_EQ(Row(first, 24), "");

  // No title or header: only the side borders of the box.
  const Screen& second = pages[1];
  EXPECT_EQ(Row(second, 1), "");
  EXPECT_EQ(Row(second, 2), "");
  ExpectEntries(second, 3, 17, 35);
  EXPECT_EQ(Row(second, 22), "");
  EXPECT_EQ(Row(second, 23), "  more...");
  EXPECT_EQ(InkColours(second, 23), "0");

  const Screen& last = pages[2];
  EXPECT_EQ(Row(last, 1), "  more...");
  EXPECT_EQ(Row(last, 2), "");
  EXPECT_EQ(Row(last, 3), "");
  ExpectEntries(last, 4, 36, 51);
  EXPECT_EQ(Row(last, 20), kBlankBox);
  EXPECT_EQ(Row(last, 21), kBottom);
  EXPECT_EQ(InkColours(last, 21), "1");
  EXPECT_EQ(Row(last, 22), "");
  EXPECT_EQ(Row(last, 23), "  Press any key for menu...");
  EXPECT_EQ(InkColours(last, 23), "0");
  EXPECT_EQ(Row(last, 24), "");
  testing::ExpectWhiteBackground(last);
}

}  // namespace
}  // namespace nimbrel
