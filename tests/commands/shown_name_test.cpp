// A name from the command line as the commands write it: controls escaped,
// bytes that are not UTF-8 replaced, and shortened at its start to fit.
#include "commands/shown_name.h"

#include <gtest/gtest.h>

namespace nimbrel {
namespace {

TEST(ClimateShownName, ControlsEscapedAndBytesThatAreNotUtf8Replaced) {
  // Some literals are split after \xa9 because a hex escape would otherwise take the "a" of
  // "ather" as another digit. A C1 control is two bytes in UTF-8 but is escaped once, by its code
  // point. Invalid bytes get one replacement character each, so a three-byte surrogate gives
  // three. The last name carries its length, since a plain literal would end at the NUL.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"weather.dat", "weather.dat"},
      {"old/w\xc3\xa9"
       "ather.dat",
       "old/w\xc3\xa9"
       "ather.dat"},
      {"a\x1b[2Jb", "a\\x1b[2Jb"},
      {"bell\a", "bell\\x07"},
      {"tab\tline\nend", "tab\\x09line\\x0aend"},
      {"del\x7f", "del\\x7f"},
      {"c1 \xc2\x9b", "c1 \\x9b"},
      {"\xff.dat", "\xef\xbf\xbd.dat"},
      {"cut \xc3", "cut \xef\xbf\xbd"},
      {"overlong \xc0\xaf", "overlong \xef\xbf\xbd\xef\xbf\xbd"},
      {"surrogate \xed\xa0\x80", "surrogate \xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
      {"\xf0\x9f\x8c\xa7 rain", "\xf0\x9f\x8c\xa7 rain"},
      {std::string_view("nul\0", 4), "nul\\x00"},
  };
  for (const auto& [name, shown] : cases) {
    SCOPED_TRACE(std::string(name));
    EXPECT_EQ(ShownName(name), shown);
  }
}

TEST(ClimateShownName, ShortenedAtItsStartFromASlash) {
  // 22 + 40 + 12 = 74 characters, so it fits whole in 80 columns but not in 30.
  const std::string path = "/home/weather/records/" + std::string(40, 'x') + "/weather.dat";
  // The ellipsis takes one column, so "/weather.dat" with it needs 13. At 12 the slash no longer
  // fits and the name is cut at a character instead. The width is that of the escaped form: the
  // last name is 4 bytes but shows as 7 columns, so it is shortened to fit 5.
  const struct {
    std::string_view name;
    std::size_t columns;
    std::string_view shown;
  } cases[] = {
      {"weather.dat", 11, "weather.dat"},
      {"old/weather.dat", 14, "\u2026/weather.dat"},
      {"old/weather.dat", 13, "\u2026/weather.dat"},
      {"old/weather.dat", 12, "\u2026weather.dat"},
      {"old/weather.dat", 11, "\u2026eather.dat"},
      {path, 30, "\u2026/weather.dat"},
      {path, 80, path},
      {"a\x1b/b", 5, "\u2026/b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " in " + std::to_string(c.columns));
    EXPECT_EQ(ShortenedName(c.name, c.columns), c.shown);
  }
}

}  // namespace
}  // namespace nimbrel
