/*
 * Feeds byte strings to KeyDecoder and compares the key codes that come out, with the time passed
 * in as plain milliseconds so that no test sleeps. Feed appends finished keys to a deque the test
 * owns, Deadline tells when a held-back escape or partial sequence runs out, and Expire settles it
 * once that time has come. Tests that need no clock go through DecodeAll and a fresh decoder;
 * those about timing or split reads keep one decoder and deque across calls. The last test ties
 * both ways together by checking random splits against a single read.
 */
#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace nimbrel {
namespace {

using Ms = KeyDecoder::Milliseconds;

std::vector<KeyCode> Keys(const std::deque<KeyCode>& keys) {
  return {keys.begin(), keys.end()};
}

// All of `bytes` arriving in one read.
std::vector<KeyCode> DecodeAll(std::string_view bytes) {
  KeyDecoder decoder;
  std::deque<KeyCode> keys;
  // Expire is not called here, so bytes still held back at the end give no key: a lone trailing
  // escape would be missing from the result.
  decoder.Feed(bytes, Ms{0}, keys);
  return Keys(keys);
}

struct SequenceCase {
  std::string_view bytes;
  std::uint8_t scan;
};

TEST(KeyDecoder, SequencesOfEveryTerminalGiveTheirScanCodes) {
  // Rows with a modifier parameter expect the same scan code as the plain key: both ESC [ A and
  // ESC [ 1;5 A give kUp. The numbers before the tilde have gaps, so they can't be turned into
  // function keys by one subtraction: 15 is the fifth key, but 17 is the sixth.
  const SequenceCase cases[] = {
      {"\x1b[A", scan::kUp},        {"\x1bOA", scan::kUp},          {"\x1b[1;5A", scan::kUp},
      {"\x1b[B", scan::kDown},      {"\x1bOB", scan::kDown},        {"\x1b[C", scan::kRight},
      {"\x1b[1;2C", scan::kRight},  {"\x1b[D", scan::kLeft},        {"\x1bOD", scan::kLeft},
      {"\x1b[H", scan::kHome},      {"\x1bOH", scan::kHome},        {"\x1b[1~", scan::kHome},
      {"\x1b[7~", scan::kHome},     {"\x1b[F", scan::kEnd},         {"\x1bOF", scan::kEnd},
      {"\x1b[4~", scan::kEnd},      {"\x1b[8~", scan::kEnd},        {"\x1b[2~", scan::kInsert},
      {"\x1b[3~", scan::kDelete},   {"\x1b[3;5~", scan::kDelete},   {"\x1b[5~", scan::kPageUp},
      {"\x1b[6~", scan::kPageDown}, {"\x1bOP", scan::kF1},          {"\x1b[11~", scan::kF1},
      {"\x1b[[A", scan::kF1},       {"\x1b[1;2P", scan::kF1},       {"\x1bOQ", scan::kF1 + 1},
      {"\x1b[[B", scan::kF1 + 1},   {"\x1bOR", scan::kF1 + 2},      {"\x1b[13~", scan::kF1 + 2},
      {"\x1bOS", scan::kF1 + 3},    {"\x1b[[D", scan::kF1 + 3},     {"\x1b[15~", scan::kF1 + 4},
      {"\x1b[[E", scan::kF1 + 4},   {"\x1b[15;2~", scan::kF1 + 4},  {"\x1b[17~", scan::kF1 + 5},
      {"\x1b[18~", scan::kF1 + 6},  {"\x1b[19~", scan::kF1 + 7},    {"\x1b[20~", scan::kF1 + 8},
      {"\x1b[21~", scan::kF10},     {"\x1b[23~", scan::kF11},       {"\x1b[24~", scan::kF12},
      {"\x1b[Z", scan::kShiftTab},  {"\x1b[1;2Z", scan::kShiftTab},
  };
  for (const SequenceCase& c : cases) {
    // Leaves out the leading escape byte, which a terminal showing the failure message would
    // otherwise obey as the start of a control sequence.
    SCOPED_TRACE(std::string(c.bytes.substr(1)));
    EXPECT_EQ(DecodeAll(c.bytes), std::vector{ScanKey(c.scan)});
  }
}

TEST(KeyDecoder, ControlBytesAndTheirAliases) {
  // The parentheses around the expected vector keep the preprocessor from taking the commas inside
  // its braces as further macro arguments.
  EXPECT_EQ(DecodeAll("\x7f\b\r\n\t\x03\x1a"),
            (std::vector{CharKey(kBackspace), CharKey(kBackspace), CharKey(kEnter), CharKey(kEnter),
                         CharKey('\t'), CharKey(3), CharKey(26)}));
  // Ctrl-@ is the zero character, a key like any other.
  EXPECT_EQ(DecodeAll(std::string_view("a\0b", 3)),
            (std::vector{CharKey('a'), CharKey('\0'), CharKey('b')}));
}

TEST(KeyDecoder, OneReadCarriesManyKeysAndKeysSpanReads) {
  EXPECT_EQ(DecodeAll("ab\x1b[Ac\x1bOPd"),
            (std::vector{CharKey('a'), CharKey('b'), ScanKey(scan::kUp), CharKey('c'),
                         ScanKey(scan::kF1), CharKey('d')}));

  KeyDecoder decoder;
  std::deque<KeyCode> keys;
  // The x comes out at once while the escape is held. The next two reads complete ESC [ 24~, which
  // is F12, and leave the lead byte C3 waiting for A9. Each gap is 10 ms, well inside the wait,
  // and no deadline remains once nothing is held.
  decoder.Feed("x\x1b", Ms{0}, keys);
  decoder.Feed("[2", Ms{10}, keys);
  decoder.Feed("4~\xc3", Ms{20}, keys);
  decoder.Feed("\xa9", Ms{30}, keys);
  EXPECT_EQ(Keys(keys), (std::vector{CharKey('x'), ScanKey(scan::kF12), CharKey('\x82')}));
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
}

TEST(KeyDecoder, SequencesNotInTheTableAreOneUnknownKeyEach) {
  const std::string_view sequences[] = {
      "\x1b[25~",
      "\x1b[26~",
      "\x1b[28~",
      "\x1b[29~",  // F13 to F16
      "\x1b[31~",
      "\x1b[32~",
      "\x1b[33~",
      "\x1b[34~",       // F17 to F20
      "\x1b[1;2R",      // xterm's F13 as Shift+F3 is F3
      "\x1b[<0;12;5M",  // a mouse report
      "\x1b[E",
      "\x1bOM",
      "\x1bOx",                         // keypad keys
      "\x1b[1;2;3;4;5;6;7;8;9;10;11~",  // over-long: not Home
      "\x1b[[Z",                        // a Linux console key beyond F5
  };
  for (std::string_view sequence : sequences) {
    SCOPED_TRACE(std::string(sequence.substr(1)));
    const std::vector<KeyCode> expected = sequence == "\x1b[1;2R"
                                              ? std::vector{ScanKey(scan::kF1 + 2)}
                                              : std::vector{ScanKey(scan::kUnknown)};
    // The added a shows that exactly the sequence was consumed: giving up early would leave its
    // tail as typed characters, and reading too far would swallow the a.
    EXPECT_EQ(DecodeAll(std::string(sequence) + "a"),
              (std::vector{expected.front(), CharKey('a')}));
  }
}

TEST(KeyDecoder, ASequenceBrokenOffLeavesTheBytesThatBrokeIt) {
  // The unfinished ESC [ 12 gives no key at all, not even an unknown one. The escape that
  // interrupts it starts a new sequence, and in the next line the carriage return still counts as
  // Enter.
  EXPECT_EQ(DecodeAll("\x1b[12\x1b[B"), std::vector{ScanKey(scan::kDown)});
  EXPECT_EQ(DecodeAll("\x1b[1\rq"), (std::vector{CharKey(kEnter), CharKey('q')}));
}

TEST(KeyDecoder, EscapeWithALetterOrDigitIsAltWithItAsOneKey) {
  // These are PC keyboard scan codes, which follow the rows of keys and not the alphabet, and
  // upper and lower case share one. Some literals are split because a hex escape takes in every
  // hex digit after it: "\x1ba" would be read as one number.
  const SequenceCase cases[] = {
      {"\x1bq", 16},
      {"\x1bQ", 16},
      {"\x1bp", 25},
      {"\x1b"
       "a",
       30},
      {"\x1bg", 34},
      {"\x1bL", 38},
      {"\x1bz", 44},
      {"\x1bm", 50},
      {"\x1b"
       "1",
       120},
      {"\x1b"
       "0",
       129},
  };
  for (const SequenceCase& c : cases) {
    SCOPED_TRACE(std::string(c.bytes.substr(1)));
    EXPECT_EQ(DecodeAll(c.bytes), std::vector{ScanKey(c.scan)});
  }
  // Alt+O starts as an SS3 sequence would: the wait or the next byte settles it.
  EXPECT_EQ(DecodeAll("\x1bO\r"), (std::vector{ScanKey(24), CharKey(kEnter)}));
  KeyDecoder decoder;
  std::deque<KeyCode> keys;
  // Nothing follows the O, so Expire at 50 ms settles it as Alt+O, code 24. The second pair then
  // arrives 40 ms apart, still in time to join into Alt+G, code 34.
  decoder.Feed("\x1bO", Ms{0}, keys);
  decoder.Expire(Ms{50}, keys);
  decoder.Feed("\x1b", Ms{100}, keys);
  decoder.Feed("g", Ms{140}, keys);
  EXPECT_EQ(Keys(keys), (std::vector{ScanKey(24), ScanKey(34)}));
}

TEST(KeyDecoder, EscapeFollowedByAnyOtherKeyIsTwoKeys) {
  EXPECT_EQ(DecodeAll("\x1b;\x1b\r\x1b "),
            (std::vector{CharKey(kEscape), CharKey(';'), CharKey(kEscape), CharKey(kEnter),
                         CharKey(kEscape), CharKey(' ')}));
  KeyDecoder decoder;
  std::deque<KeyCode> keys;
  // The second escape settles the first as a key and is then held itself, with its own 50 ms wait.
  decoder.Feed("\x1b\x1b", Ms{0}, keys);
  EXPECT_EQ(Keys(keys), std::vector{CharKey(kEscape)});
  EXPECT_EQ(decoder.Deadline(), Ms{50});
}

TEST(KeyDecoder, LoneEscapeWaitsFiftyMilliseconds) {
  KeyDecoder decoder;
  std::deque<KeyCode> keys;
  decoder.Feed("\x1b", Ms{1000}, keys);
  EXPECT_EQ(decoder.Deadline(), Ms{1050});
  // The deadline itself counts as expired: 1049 changes nothing, 1050 releases the key.
  decoder.Expire(Ms{1049}, keys);
  EXPECT_TRUE(keys.empty());
  decoder.Expire(Ms{1050}, keys);
  EXPECT_EQ(Keys(keys), std::vector{CharKey(kEscape)});
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
}

TEST(KeyDecoder, RestOfASequenceJustInTimeMakesOneKey) {
  KeyDecoder decoder;
  std::deque<KeyCode> keys;
  decoder.Feed("\x1b", Ms{1000}, keys);
  decoder.Feed("[A", Ms{1049}, keys);
  EXPECT_EQ(Keys(keys), std::vector{ScanKey(scan::kUp)});
}

TEST(KeyDecoder, RestOfASequenceTooLateIsTypedKeys) {
  KeyDecoder decoder;
  std::deque<KeyCode> keys;
  decoder.Feed("\x1b", Ms{1000}, keys);
  // Feed checks the deadline before it looks at the new bytes, so the escape is settled here
  // without any call to Expire.
  decoder.Feed("[A", Ms{1050}, keys);
  EXPECT_EQ(Keys(keys), (std::vector{CharKey(kEscape), CharKey('['), CharKey('A')}));
}

TEST(KeyDecoder, PartialSequenceLeftTooLongIsDropped) {
  KeyDecoder decoder;
  std::deque<KeyCode> keys;
  decoder.Feed("\x1b[1;", Ms{0}, keys);
  // Each further byte restarts the wait, so the deadline is 40 + 50 = 90 and not 50. When it
  // passes, the partial sequence vanishes without a key, unlike a lone escape, and the later A is
  // an ordinary letter.
  decoder.Feed("5", Ms{40}, keys);
  EXPECT_EQ(decoder.Deadline(), Ms{90});
  decoder.Expire(Ms{90}, keys);
  decoder.Feed("A", Ms{100}, keys);
  EXPECT_EQ(Keys(keys), std::vector{CharKey('A')});
}

TEST(KeyDecoder, Utf8BecomesCodePage437) {
  // é, ░, °, ½, a non-breaking space.
  EXPECT_EQ(DecodeAll("\xc3\xa9\xe2\x96\x91\xc2\xb0\xc2\xbd\xc2\xa0"),
            (std::vector{CharKey('\x82'), CharKey('\xb0'), CharKey('\xf8'), CharKey('\xab'),
                         CharKey('\xff')}));
}

TEST(KeyDecoder, Utf8WithoutACodePage437ByteIsDropped) {
  // The euro sign, an emoji, the heart (a glyph of a control byte), then a.
  EXPECT_EQ(DecodeAll("\xe2\x82\xac\xf0\x9f\x98\x80\xe2\x99\xa5"
                      "a"),
            std::vector{CharKey('a')});
}

TEST(KeyDecoder, MalformedUtf8IsDropped) {
  // A stray continuation byte, an overlong slash, an encoded surrogate, a
  // lead byte broken off by a letter, bytes that never lead.
  EXPECT_EQ(DecodeAll("\x80"
                      "a"
                      "\xc0\xaf"
                      "b"
                      "\xed\xa0\x80"
                      "c"
                      "\xc3"
                      "d"
                      "\xff\xfe"
                      "e"),
            (std::vector{CharKey('a'), CharKey('b'), CharKey('c'), CharKey('d'), CharKey('e')}));
}

// Random bytes, weighted towards the ones that start and shape sequences,
// cut into random reads: however a run of bytes is split, it decodes to the
// same keys, and every key is a valid key code.
TEST(KeyDecoder, SplittingTheInputNeverChangesTheKeys) {
  // The fixed seed makes a failing round come back on the next run with the same standard library.
  std::mt19937 random(437);
  constexpr std::string_view kShapingBytes = "\x1b[O;1~ABPZ\xc3\xa9\xe2\x96\x91\x7f\r";
  for (int round = 0; round < 2000; ++round) {
    std::string bytes;
    const int length = std::uniform_int_distribution(1, 24)(random);
    for (int i = 0; i < length; ++i) {
      bytes += random() % 2 ? kShapingBytes[random() % kShapingBytes.size()]
                            : static_cast<char>(random() % 256);
    }
    std::deque<KeyCode> split;
    KeyDecoder decoder;
    for (std::size_t at = 0; at < bytes.size();) {
      // Takes at least one byte and at most what is left, so the loop always ends and no read is
      // empty.
      const std::size_t size = 1 + random() % (bytes.size() - at);
      // Time stands still at zero, as in DecodeAll, so no deadline can pass and the split is the
      // only difference.
      decoder.Feed(std::string_view(bytes).substr(at, size), Ms{0}, split);
      at += size;
    }
    SCOPED_TRACE(::testing::PrintToString(bytes));
    ASSERT_EQ(Keys(split), DecodeAll(bytes));
    for (const KeyCode& key : split) {
      ASSERT_FALSE(key.empty());
    }
  }
}

}  // namespace
}  // namespace nimbrel
