// NCEI's monthly normals read from their CSV: the columns found by name,
// its codes for zero and for no value, the station of a file of several,
// and the files that hold no normals.
#include "station_data/ncei_normals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figures/figure_units.h"

namespace nimbrel {
namespace {

// Checks the reading of monthly normals from CSV. ReadLines passes lines one by one to an
// NceiNormals and then asks Finish for the result; a refused line ends it early with the problem
// set and no normals. Figures are compared as text through Shown, and refusals by their exact
// wording. One test drives the reader directly, to control where the file's bytes are cut.
constexpr std::string_view kHeader =
    "STATION,DATE,MLY-PRCP-NORMAL,MLY-TMAX-NORMAL,MLY-HTDD-NORMAL,comp_flag_MLY-TMAX-NORMAL\n";

struct Read {
  std::optional<Normals> normals;
  std::string problem;
};

Read ReadLines(std::initializer_list<std::string_view> lines,
               std::optional<std::string> station = std::nullopt) {
  NceiNormals reader(std::move(station));
  Read read;
  for (const std::string_view line : lines) {
    if (!reader.ReadLine(line, read.problem)) return read;
  }
  read.normals = reader.Finish(read.problem);
  return read;
}

std::string Shown(const std::optional<ExactFigure>& figure) {
  // Every figure is shown as precipitation, whatever its kind, which is why a high of 88.1 reads
  // 88.10 below.
  return figure ? ShownIn(*figure, Quantity::kPrecipitation, Units::kUs).Text() : "none";
}

TEST(NceiNormals, ReadsTheColumnsByNameAndItsCodes) {
  const Read read =
      ReadLines({kHeader, "USW1,01,1.05,45.2,-7777,S\r\n", "USW1,1991-2020-07,-9999,88.1,0,S\n"});
  ASSERT_TRUE(read.normals) << read.problem;
  const Normals& normals = *read.normals;
  EXPECT_EQ(normals.station, "USW1");
  // The years come from the second row's date, 1991-2020-07; the first row gives only its month,
  // 01.
  EXPECT_EQ(normals.first_year, 1991);
  EXPECT_EQ(normals.last_year, 2020);
  EXPECT_EQ(Shown(normals.Of(1, NormalKind::kPrecipTotal)), "1.05");
  // The code -7777 reads as zero, while -9999 in July's precipitation gives no figure.
  EXPECT_EQ(Shown(normals.Of(1, NormalKind::kHdd)), "0.00");
  EXPECT_EQ(Shown(normals.Of(7, NormalKind::kPrecipTotal)), "none");
  EXPECT_EQ(Shown(normals.Of(7, NormalKind::kHighMean)), "88.10");
  // The header has no column of lows, so the figure is absent and no problem is raised.
  EXPECT_EQ(Shown(normals.Of(7, NormalKind::kLowMean)), "none");
}

// A file a spreadsheet saved: UTF-8 with its mark, or UTF-16 text, given
// in pieces cut after each newline byte as the file's lines come.
TEST(NceiNormals, ReadsTheTextASpreadsheetSaves) {
  const std::string text = std::string(kHeader) + "USW1,01,1.05,45.2,900,S\r\n";
  std::string utf16 = "\xFF\xFE";
  // A zero byte after each character makes little-endian UTF-16, which holds because the text is
  // all ASCII.
  for (const char c : text) utf16 += std::string{c, '\0'};
  for (const std::string& file : {"\xEF\xBB\xBF" + text, utf16}) {
    std::vector<std::string> pieces(1);
    for (const char c : file) {
      pieces.back() += c;
      // In UTF-16 this cuts a newline in half: its zero byte starts the next piece, so the reader
      // must carry the half over. The last piece is that lone byte, or empty for UTF-8, and must
      // be accepted too.
      if (c == '\n') pieces.emplace_back();
    }
    NceiNormals reader(std::nullopt);
    std::string problem;
    for (const std::string& piece : pieces) ASSERT_TRUE(reader.ReadLine(piece, problem)) << problem;
    const std::optional<Normals> normals = reader.Finish(problem);
    ASSERT_TRUE(normals) << problem;
    EXPECT_EQ(normals->station, "USW1");
    EXPECT_EQ(Shown(normals->Of(1, NormalKind::kPrecipTotal)), "1.05");
  }
}

TEST(NceiNormals, AFileOfSeveralStationsNeedsOneChosen) {
  // The entries must all be string_views, or auto could not deduce the list's type.
  const auto lines = {kHeader, std::string_view("A,01,1.0,40,900,S\n"),
                      std::string_view("B,01,2.0,50,800,S\n")};
  EXPECT_EQ(ReadLines(lines).problem, "normals of 2 stations (A, B); choose one with --station");
  const Read chosen = ReadLines(lines, "B");
  ASSERT_TRUE(chosen.normals);
  EXPECT_EQ(Shown(chosen.normals->Of(1, NormalKind::kPrecipTotal)), "2.00");
  EXPECT_EQ(ReadLines(lines, "C").problem, "no normals of the station C");
}

TEST(NceiNormals, RefusesWhatIsNoNormals) {
  struct Case {
    std::initializer_list<std::string_view> lines;
    const char* problem;
  };
  for (const Case& c :
       {Case{{"DATE,TMAX\n", "2012-01-01,40\n"},
             "no DATE column and no column of monthly normals (MLY-TMAX-NORMAL and the like)"},
        Case{{kHeader, "A,13,1.0,40,900,S\n"}, "not a month: '13'"},
        Case{{kHeader, "A,01,wet,40,900,S\n"}, "not a normal: 'wet'"},
        Case{{kHeader}, "no normals"}}) {
    // The header alone is no fault when it is read; that nothing followed it is known only at
    // Finish.
    EXPECT_EQ(ReadLines(c.lines).problem, c.problem);
  }
}

}  // namespace
}  // namespace nimbrel
