/*
 * Turns one typed line into a 16-bit whole number, a single precision real or a text, and checks
 * that a line which isn't exactly one such value gives std::nullopt. An empty line is no failure:
 * it gives 0 or an empty text.
 */
#include "console/line_conversion.h"

#include <gtest/gtest.h>

namespace nimbrel {
namespace {

// The range is checked after rounding: 32767.5 goes to the even 32768, which no longer fits, and
// is refused.
TEST(ConvertWhole, AcceptsOneNumberRoundedHalvesToEven) {
  const struct {
    const char* line;
    std::optional<std::int16_t> value;
  } cases[] = {
      {"", 0},
      {"   ", 0},
      {"42", 42},
      {"  -7  ", -7},
      {"+8", 8},
      {"3.5", 4},
      {"2.5", 2},
      {"-2.5", -2},
      {"0.49", 0},
      {".5", 0},
      {"1.5", 2},
      {"32767", 32767},
      {"-32768", -32768},
      {"32767.5", std::nullopt},
      {"32768", std::nullopt},
      {"-32769", std::nullopt},
      {"1e3", 1000},
      {"1D2", 100},
      {"abc", std::nullopt},
      {"12a", std::nullopt},
      {"1,2", std::nullopt},
      {"1 2", std::nullopt},
      {".", std::nullopt},
      {"-", std::nullopt},
      {"1e", std::nullopt},
      {"1e999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ConvertWhole(c.line), c.value) << '"' << c.line << '"';
}

TEST(ConvertReal, KeepsSinglePrecision) {
  EXPECT_EQ(ConvertReal("29.92"), 29.92f);
  EXPECT_EQ(ConvertReal(""), 0.0f);
  EXPECT_EQ(ConvertReal("-.25"), -0.25f);
  EXPECT_EQ(ConvertReal("x"), std::nullopt);
  EXPECT_EQ(ConvertReal("1,5"), std::nullopt);
  // The largest single precision real is about 3.4e38, so this is refused and doesn't become an
  // infinity.
  EXPECT_EQ(ConvertReal("1e39"), std::nullopt);
}

// A comma outside quotes would start a second item, so it is refused. Quotes keep commas and outer
// blanks, and the closing one may be missing.
TEST(ConvertText, TrimsAndHonoursQuotes) {
  const struct {
    const char* line;
    std::optional<std::string> value;
  } cases[] = {
      {"  Springfield  ", "Springfield"},
      {"", ""},
      {"\"12,13\"", "12,13"},
      {"  \" padded \"  ", " padded "},
      {"\"unclosed, still one", "unclosed, still one"},
      {"a,b", std::nullopt},
      {"a,", std::nullopt},
      {"\"a\" b", std::nullopt},
      {"\"a\",\"b\"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ConvertText(c.line), c.value) << c.line;
}

}  // namespace
}  // namespace nimbrel
