#include "console/cp437.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cctype>
#include <set>

namespace nimbrel {
namespace {

std::string Utf8Of(std::uint8_t byte) {
  std::string out;
  AppendUtf8(Cp437ToUnicode(byte), out);
  return out;
}

TEST(Cp437, GlyphsTheScreensUse) {
  const std::pair<std::uint8_t, std::string_view> cases[] = {
      {201, "╔"}, {205, "═"}, {187, "╗"}, {186, "║"}, {200, "╚"}, {188, "╝"},
      {196, "─"}, {179, "│"}, {191, "┐"}, {192, "└"}, {176, "░"}, {177, "▒"},
      {178, "▓"}, {248, "°"}, {'A', "A"}, {' ', " "}, {'~', "~"},
  };
  // The byte is widened to int so that a failure prints its number, not a raw character.
  for (const auto& [byte, glyph] : cases) EXPECT_EQ(Utf8Of(byte), glyph) << int{byte};
}

TEST(Cp437, ControlBytesShowTheirGraphicCharacters) {
  const std::pair<std::uint8_t, std::string_view> cases[] = {
      {0x00, " "}, {0x01, "☺"}, {0x02, "☻"}, {0x03, "♥"}, {0x07, "•"}, {0x08, "◘"},
      {0x0A, "◙"}, {0x0D, "♪"}, {0x0F, "☼"}, {0x10, "►"}, {0x13, "‼"}, {0x14, "¶"},
      {0x18, "↑"}, {0x1A, "→"}, {0x1B, "←"}, {0x1C, "∟"}, {0x1F, "▼"}, {0x7F, "⌂"},
  };
  for (const auto& [byte, glyph] : cases) EXPECT_EQ(Utf8Of(byte), glyph) << int{byte};
}

// The system's own converter is the reference for the upper half.
TEST(Cp437, UpperHalfAgreesWithTheSystemConverter) {
  // The lower half cannot be compared this way: a converter turns 0x0A into a line feed, not into
  // its picture.
  iconv_t converter = iconv_open("UTF-8", "IBM437");
  if (converter == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "no IBM437 converter here";
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    char in = static_cast<char>(byte);
    char out[8] = {};
    char* in_at = &in;
    char* out_at = out;
    std::size_t in_left = 1;
    std::size_t out_left = sizeof out;
    ASSERT_NE(iconv(converter, &in_at, &in_left, &out_at, &out_left), static_cast<std::size_t>(-1));
    // iconv moves out_at past the last byte it wrote, so the result is what lies between out and
    // out_at.
    EXPECT_EQ(Utf8Of(static_cast<std::uint8_t>(byte)), std::string(out, out_at)) << byte;
  }
  iconv_close(converter);
}

TEST(Cp437, EveryGlyphIsPrintableAndLeadsBackToItsByte) {
  // Byte 0 is left out because it shows as a blank, as byte 32 does, and one glyph cannot lead
  // back to two bytes.
  for (int byte = 1; byte < 256; ++byte) {
    const char32_t glyph = Cp437ToUnicode(static_cast<std::uint8_t>(byte));
    // The ranges shut out are control codes, which a terminal may act on instead of showing: below
    // 0x20, 0x7F, and 0x80 to 0x9F.
    EXPECT_TRUE(glyph >= 0x20 && glyph != 0x7F && (glyph < 0x80 || glyph >= 0xA0)) << byte;
    EXPECT_EQ(UnicodeToCp437(glyph), static_cast<std::uint8_t>(byte)) << byte;
  }
  EXPECT_EQ(UnicodeToCp437(U'€'), std::nullopt);
  EXPECT_EQ(UnicodeToCp437(U'é'), 0x82);
  // Two code points therefore lead to byte 0x0A: its picture and the newline itself.
  EXPECT_EQ(UnicodeToCp437(U'\n'), '\n');
}

TEST(Cp437, LookAlikesArePlainAscii) {
  for (int byte = 0; byte < 256; ++byte) {
    const char look_alike = Cp437LookAlike(static_cast<std::uint8_t>(byte));
    EXPECT_TRUE(std::isprint(static_cast<unsigned char>(look_alike))) << byte;
    // Printable ASCII stands for itself. 0x7F is not in the range, since its glyph is a little
    // house.
    if (byte >= 0x20 && byte < 0x7F) {
      EXPECT_EQ(look_alike, byte);
    }
  }
  // Box drawing: lines are - = |, every corner and junction is +.
  for (int byte = 0x80; byte < 256; ++byte) {
    const char32_t glyph = Cp437ToUnicode(static_cast<std::uint8_t>(byte));
    // This is Unicode's box drawing block. The shades lie outside it and are checked below.
    if (glyph < 0x2500 || glyph > 0x257F) continue;
    const char expected = glyph == U'─'                    ? '-'
                          : glyph == U'═'                  ? '='
                          : glyph == U'│' || glyph == U'║' ? '|'
                                                           : '+';
    EXPECT_EQ(Cp437LookAlike(static_cast<std::uint8_t>(byte)), expected) << byte;
  }
  // The three shades stay apart, so a shaded map still reads.
  const std::set<char> shades = {Cp437LookAlike(176), Cp437LookAlike(177), Cp437LookAlike(178)};
  // A set drops duplicates, so a size of three means three different characters.
  EXPECT_EQ(shades.size(), 3u);
  EXPECT_EQ(Cp437LookAlike(0x82), 'e');
  EXPECT_EQ(Cp437LookAlike(248), 'o');
}

// 0x7FF is the last code point that fits two bytes and 0xFFFF the last that fits three, so a limit
// set one too low shows here.
TEST(Cp437, Utf8EncodingOfEveryLength) {
  const std::pair<char32_t, std::string_view> cases[] = {
      {U'A', "A"},
      {U'é', "\xc3\xa9"},
      {U'═', "\xe2\x95\x90"},
      {U'😀', "\xf0\x9f\x98\x80"},
      {0x7FF, "\xdf\xbf"},
      {0xFFFF, "\xef\xbf\xbf"},
  };
  for (const auto& [code_point, utf8] : cases) {
    std::string out;
    AppendUtf8(code_point, out);
    EXPECT_EQ(out, utf8) << static_cast<std::uint32_t>(code_point);
  }
}

}  // namespace
}  // namespace nimbrel
