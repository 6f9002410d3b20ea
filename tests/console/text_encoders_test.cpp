// The program's text as it leaves it: UTF-8, XML text and JSON strings.
#include "console/text_encoders.h"

#include <gtest/gtest.h>

namespace nimbrel {
namespace {

TEST(TextEncoders, TextIsAppendedAsTheUtf8OfItsGlyphs) {
  std::string out = "> ";
  // The length is given because the text holds a zero byte, which would otherwise end it. That
  // byte shows as a blank.
  AppendCp437AsUtf8(std::string_view("A\0\x01\x1b\xb0\xf8\xff", 7), out);
  EXPECT_EQ(out, "> A ☺←░°\u00a0");
}

TEST(TextEncoders, LineEndsAreGlyphsOnTheScreenAndLineEndsInAFile) {
  // By default bytes 13 and 10 come out as their glyphs; kKept passes them through as line ends.
  const std::string_view text = "12\r\n\x9c";
  std::string screen;
  AppendCp437AsUtf8(text, screen);
  EXPECT_EQ(screen, "12♪◙£");
  std::string file;
  AppendCp437AsUtf8(text, file, LineEnds::kKept);
  EXPECT_EQ(file, "12\r\n£");
  std::string plain = "a";
  AppendCp437AsUtf8("b c", plain, LineEnds::kKept);
  EXPECT_EQ(plain, "ab c");
}

TEST(TextEncoders, XmlKeepsItsDocumentWhole) {
  // An apostrophe needs no escape and stays as it is.
  EXPECT_EQ(XmlEscaped("a&b <c> \"d\" 'e'"), "a&amp;b &lt;c&gt; &quot;d&quot; 'e'");
}

}  // namespace
}  // namespace nimbrel
