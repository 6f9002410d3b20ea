/*
 * Checks the state temperature records at three levels: as stored data, as single boxed rows, and
 * as the paged screen the user reads. The first two tests take records straight from the table and
 * compare them with literal text. The last one runs the whole screen through ReferenceRig, which
 * queues its keys beforehand and returns a snapshot for each wait. Its expected pages hold their
 * own copy of the table, so a temperature, date or spelling changed in the table has to be changed
 * there as well.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>

#include "reference/record_table.h"
#include "reference/reference.h"
#include "reference/screen_walk.h"
#include "reference/state_records.h"
#include "support/screen_expect.h"

namespace nimbrel {
namespace {

using testing::ReferenceRig;
using testing::ScreenIs;

// These rows are 79 columns wide: a border, 77 columns inside and a border. The box characters
// take three bytes each in UTF-8, so size() of one of these literals is not its width, and the
// rows under test go through testing::Utf8 before they are compared.
constexpr std::string_view kTop =
    "╔═════════════════════════════════════════════════════════════════════════════╗";
constexpr std::string_view kTitle =
    "║                      Record Temperatures By State                           ║";
constexpr std::string_view kBlankBox =
    "║                                                                             ║";
// Low F. and the two Date headings begin in the same columns as their fields: 54, 30 and 63. High
// F. begins in column 20, one to the left of its three digits. A field moved in RecordRow needs
// its heading moved too.
constexpr std::string_view kHeader =
    "║  STATE           High F.   Date                    Low F.   Date            ║";
// The tildes run from column 4, where the names begin, to column 72, where the second date ends,
// leaving the same six blanks before the border as a record row.
constexpr std::string_view kUnderline =
    "║  ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~      ║";
constexpr std::string_view kBottom =
    "╚═════════════════════════════════════════════════════════════════════════════╝";

// Searches the table from the front for the exact spelling and returns a reference to the table's
// own element, so nothing is copied.
const StateRecord& Entry(std::string_view name) {
  for (const StateRecord& record : kStateRecords) {
    if (record.name == name) return record;
  }
  // An unknown name throws instead of yielding some default record. GoogleTest reports the
  // exception as a failure of the calling test.
  throw std::out_of_range(std::string(name));
}

// Joins the five strings of a record with bars, so that one comparison covers the whole record and
// a failure prints all of it.
std::string Fields(const StateRecord& record) {
  std::string fields;
  for (std::string_view field :
       {record.name, record.high, record.high_date, record.low, record.low_date}) {
    // The bar is added only once something has been written, so none stands before the name, and
    // none follows the last date.
    if (!fields.empty()) fields += '|';
    fields += field;
  }
  return fields;
}

// Accepts MM-DD-YYYY by form and range: 09-05-1925 gives month 9 and day 5 and passes, 13-05-1925
// fails on its month. The day is held against 31 whatever the month, and the year may be any four
// digits.
bool IsDate(std::string_view date) {
  // The length comes first because a failed test ends the condition there, before date[2] or
  // date[5] could be read past the end of a shorter string.
  if (date.size() != 10 || date[2] != '-' || date[5] != '-') return false;
  for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9}) {
    // std::isdigit is defined for unsigned char values, while a plain char may be negative, hence
    // the cast.
    if (!std::isdigit(static_cast<unsigned char>(date[i]))) return false;
  }
  // Both parts are known to be two digits by now, so std::stoi cannot throw. It reads base ten, so
  // 09 gives 9.
  const int month = std::stoi(std::string(date.substr(0, 2)));
  const int day = std::stoi(std::string(date.substr(3, 2)));
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

TEST(RecordTable, FiftyOneEntriesInTheirListedOrderAndForm) {
  // A wrong count ends the test here, because the checks below index the table by position, up to
  // 50.
  ASSERT_EQ(std::size(kStateRecords), 51u);
  // These three positions pin the spelling as well as the order. The same names appear on the
  // first expected page further down.
  EXPECT_EQ(kStateRecords[6].name, "Conneticut");
  EXPECT_EQ(kStateRecords[7].name, "Deleware");
  EXPECT_EQ(kStateRecords[8].name, "Washington D.C.");
  // An empty view sorts before any name, so the first record needs no special case.
  std::string_view previous;
  for (const StateRecord& record : kStateRecords) {
    SCOPED_TRACE(record.name);
    // Washington D.C. stands between Deleware and Florida, out of alphabetical order. It is
    // neither compared nor kept in previous, so Florida is compared with Deleware. The strict
    // less-than also refuses a name listed twice in a row.
    if (record.name != "Washington D.C.") {
      EXPECT_LT(previous, record.name);
      previous = record.name;
    }
    // Names begin in column 4 of a row and the high in column 21, which leaves 17 columns. A
    // longer name would have no room; Washington D.C., the longest here, takes 15.
    EXPECT_LE(record.name.size(), 17u);
    EXPECT_EQ(record.high.size(), 3u);
    EXPECT_EQ(record.high.find_first_not_of("0123456789"), std::string_view::npos);
    EXPECT_TRUE(IsDate(record.high_date));
    // This must hold before low[0] is read, so it ends the test on failure, where the length of
    // high is only noted. The digit search cannot replace either length check, since it returns
    // npos for an empty string too.
    ASSERT_EQ(record.low.size(), 3u);
    // The first place belongs to the sign and the other two to digits, so a low below ten is
    // padded with a zero, as in -04, and a positive one starts with a blank, as in Hawaii's 14.
    EXPECT_TRUE(record.low[0] == '-' || record.low[0] == ' ');
    EXPECT_EQ(record.low.substr(1).find_first_not_of("0123456789"), std::string_view::npos);
    EXPECT_TRUE(IsDate(record.low_date));
  }
  EXPECT_EQ(Entry("Hawaii").low, " 14");
  EXPECT_EQ(Entry("Florida").low, "-04");
  // The records compared in full are the first and last of the table and those on either side of
  // the two page breaks: 15 and 16, then 34 and 35.
  EXPECT_EQ(Fields(kStateRecords[0]), "Alabama|110|09-05-1925|-19|01-31-1966");
  EXPECT_EQ(Fields(kStateRecords[15]), "Iowa|118|07-20-1934|-47|01-12-1992");
  EXPECT_EQ(Fields(kStateRecords[16]), "Kansas|121|07-24-1936|-40|02-13-1905");
  EXPECT_EQ(Fields(kStateRecords[34]), "North Dakota|121|07-06-1936|-60|02-15-1936");
  EXPECT_EQ(Fields(kStateRecords[35]), "Ohio|113|07-21-1934|-39|02-10-1889");
  EXPECT_EQ(Fields(kStateRecords[50]), "Wyoming|111|07-12-1900|-63|02-09-1933");
}

TEST(RecordTable, RowsAreSeventyNineColumnsWithTheFieldsInTheirColumns) {
  // Hawaii covers the blank in the sign column, which keeps 14 under the digits of the negative
  // lows. Washington D.C. covers the longest name, with two blanks left before its high.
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
  // One key for each wait. The rig deals them in turn, so the three waits end on the letter x,
  // Enter and the down arrow.
  ReferenceRig rig(3);
  const std::vector<Screen> pages = rig.Walk(RecordTemperatures);
  // Walk only notes a wrong number of waits and carries on, so the test stops here before it
  // indexes a page that is not there.
  ASSERT_EQ(pages.size(), 3u);
  // The leading blank row has scrolled away: the box starts on row 1.
  EXPECT_TRUE(ScreenIs(pages[0], R"(
╔═════════════════════════════════════════════════════════════════════════════╗
║                      Record Temperatures By State                           ║
║                                                                             ║
║  STATE           High F.   Date                    Low F.   Date            ║
║  ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~      ║
║  Alabama          110      09-05-1925              -19      01-31-1966      ║
║  Alaska           100      05-27-1915              -80      01-23-1970      ║
║  Arizona          127      07-07-1925              -40      01-07-1971      ║
║  Arkansas         123      08-10-1936              -29      02-13-1905      ║
║  California       134      07-10-1913              -45      01-20-1937      ║
║  Colorado         118      07-08-1888              -60      02-01-1951      ║
║  Conneticut       105      07-22-1926              -32      02-16-1943      ║
║  Deleware         108      07-21-1930              -17      01-17-1893      ║
║  Washington D.C.  106      07-20-1930              -15      02-11-1899      ║
║  Florida          109      06-29-1931              -04      02-13-1899      ║
║  Georgia          112      07-24-1952              -17      01-27-1940      ║
║  Hawaii           100      04-27-1931               14      01-02-1961      ║
║  Idaho            118      07-28-1934              -60      01-18-1943      ║
║  Illinois         117      07-14-1954              -35      01-22-1930      ║
║  Indiana          116      07-14-1936              -35      02-02-1951      ║
║  Iowa             118      07-20-1934              -47      01-12-1992      ║

  more...)",
                       R"(
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

kkkkkkkkk)"));
  // No title or header: only the side borders of the box.
  EXPECT_TRUE(ScreenIs(pages[1], R"(


║  Kansas           121      07-24-1936              -40      02-13-1905      ║
║  Kentucky         114      07-28-1930              -34      01-28-1963      ║
║  Louisiana        114      08-10-1936              -16      02-13-1889      ║
║  Maine            105      07-10-1911              -48      01-19-1925      ║
║  Maryland         109      07-10-1935              -40      01-13-1912      ║
║  Massachusetts    106      07-04-1911              -34      01-18-1957      ║
║  Michigan         112      07-13-1936              -51      02-09-1934      ║
║  Minnesota        114      07-06-1936              -59      02-16-1992      ║
║  Mississippi      115      07-29-1930              -19      01-30-1966      ║
║  Missouri         118      07-14-1954              -40      02-13-1905      ║
║  Montana          117      07-05-1937              -70      01-20-1954      ║
║  Nebraska         118      07-24-1936              -47      02-12-1889      ║
║  Nevada           122      06-23-1954              -50      01-08-1937      ║
║  New Hampshire    106      07-04-1911              -46      01-28-1925      ║
║  New Jersey       110      07-10-1936              -34      01-05-1904      ║
║  New Mexico       116      07-14-1934              -50      02-01-1951      ║
║  New York         108      07-22-1926              -52      02-09-1934      ║
║  North Carolina   109      09-07-1954              -29      01-30-1966      ║
║  North Dakota     121      07-06-1936              -60      02-15-1936      ║

  more...)",
                       R"(


bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

kkkkkkkkk)"));
  // Nothing is cleared between the parts, so the old prompt shows how far the screen moved. It
  // stood on row 23, and this part adds 22 rows: two blank, 16 records, the blank box row, the
  // bottom border, a blank and the new prompt. That leaves it on row 1. The part before added 23
  // rows, with 19 records, and pushed its predecessor's prompt off the top.
  EXPECT_TRUE(ScreenIs(pages[2], R"(
  more...


║  Ohio             113      07-21-1934              -39      02-10-1889      ║
║  Oklahoma         120      07-26-1943              -27      01-18-1930      ║
║  Oregon           119      08-10-1898              -54      02-10-1933      ║
║  Pennsylvania     111      07-10-1936              -42      01-05-1904      ║
║  Rhode Island     102      07-30-1949              -23      01-11-1942      ║
║  South Carolina   111      06-28-1954              -13      01-26-1940      ║
║  South Dakota     120      07-05-1936              -58      02-17-1936      ║
║  Tennessee        113      08-09-1930              -32      12-30-1917      ║
║  Texas            120      08-12-1936              -23      02-08-1933      ║
║  Utah             116      06-28-1892              -50      01-05-1913      ║
║  Vermont          105      07-04-1911              -51      12-30-1933      ║
║  Virginia         110      07-15-1954              -29      02-10-1899      ║
║  Washington       118      08-05-1961              -48      12-30-1965      ║
║  West Virginia    112      07-10-1936              -37      12-30-1917      ║
║  Wisconsin        114      07-13-1936              -54      01-24-1922      ║
║  Wyoming          111      07-12-1900              -63      02-09-1933      ║
║                                                                             ║
╚═════════════════════════════════════════════════════════════════════════════╝

  Press any key for menu...)",
                       R"(
kkkkkkkkk


bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

kkkkkkkkkkkkkkkkkkkkkkkkkkk)"));
  // By now the rows of the opening screen have scrolled away, so this also shows that the rows
  // brought in at the bottom are filled with white across all 80 columns.
  testing::ExpectWhiteBackground(pages[2]);
}

}  // namespace
}  // namespace nimbrel
