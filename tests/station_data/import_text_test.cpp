// The text of an imported file as UTF-8 whatever form a spreadsheet saved
// it in, however the reads cut it.
#include "station_data/import_text.h"

#include <gtest/gtest.h>

#include "station_data/csv_record.h"

namespace nimbrel {
namespace {

// `bytes` decoded in pieces of `piece` bytes after the mark's.
std::string Decoded(std::string_view bytes, std::size_t piece) {
  ImportText text;
  std::string out;
  constexpr std::size_t kMark = 3;
  out += text.Decode(bytes.substr(0, kMark), out);
  for (std::size_t at = kMark; at < bytes.size(); at += piece) {
    out += text.Decode(bytes.substr(at, piece), out);
  }
  return out;
}

TEST(ImportText, EveryFormReadsAsUtf8InPiecesOfAnySize) {
  using namespace std::string_view_literals;
  const struct {
    std::string_view bytes;
    std::string_view utf8;
  } cases[] = {
      {"date,high\n", "date,high\n"},
      {"\xEF\xBB\xBF"
       "date\n",
       "date\n"},
      {"\xFF\xFE"
       "d\0\xFC\0\n\0"sv,
       "d\xC3\xBC\n"},  // little end: "dü"
      {"\xFE\xFF"
       "\0d\0\xFC\0\n"sv,
       "d\xC3\xBC\n"},  // big end
      {"\xFF\xFE"
       "=\xD8\x00\xDE"sv,
       "\xF0\x9F\x98\x80"},  // a pair of halves
      {"\xFF\xFE"
       "=\xD8"
       "a\0"sv,
       "\xEF\xBF\xBD"
       "a"},  // a half alone
  };
  for (const auto& c : cases) {
    for (const std::size_t piece : {1u, 3u, 64u}) {
      SCOPED_TRACE(testing::Message() << c.utf8 << " in pieces of " << piece);
      EXPECT_EQ(Decoded(c.bytes, piece), c.utf8);
    }
  }
}

TEST(ImportText, TheSeparatorIsTheHeaderRowsCommaSemicolonOrTab) {
  const struct {
    std::string_view header;
    char separator;
  } cases[] = {
      {"date,high,low", ','}, {"date;high;low", ';'}, {"date\thigh\tlow", '\t'},
      {"\"a;b\",c,d", ','},   {"date", ','},          {"\"x,y\";high;low", ';'},
  };
  for (const auto& c : cases) EXPECT_EQ(SeparatorOf(c.header), c.separator) << c.header;
}

}  // namespace
}  // namespace nimbrel
