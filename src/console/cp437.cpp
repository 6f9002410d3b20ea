/*
 * Converts between code page 437 bytes, Unicode code points and UTF-8 by table lookup. One table
 * of 256 glyphs, joined at compile time from three ranges, serves the way out; its inverse, sorted
 * on first use, serves the way back. Text from outside passes through NextCodePoint, then
 * UnicodeToCp437, one character at a time. The ASCII look-alikes have tables of their own, split
 * at the same byte ranges.
 */
#include "console/cp437.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace nimbrel {
namespace {

// The graphic characters of bytes 0x00-0x1F.
constexpr auto kControlGlyphs = std::to_array<char16_t>({
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00-07
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08-0F
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10-17
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18-1F
});
// The array takes its size from the list, so a dropped entry would compile and shift every later
// glyph by one; this check stops that.
static_assert(kControlGlyphs.size() == 32);
constexpr char16_t kHouseGlyph = 0x2302;  // byte 0x7F

// Bytes 0x80-0xFF: accented letters, box drawing, shades, Greek and maths.
constexpr auto kUpperGlyphs = std::to_array<char16_t>({
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80-87
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88-8F
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90-97
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98-9F
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0-A7
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8-AF
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0-B7
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8-BF
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0-C7
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8-CF
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0-D7
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8-DF
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0-E7
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8-EF
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0-F7
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8-FF
});
static_assert(kUpperGlyphs.size() == 128);

constexpr std::array<char16_t, 256> kGlyphs = [] {
  std::array<char16_t, 256> glyphs{};
  // The counter is an int because an 8-bit one would wrap at 255 and never end the loop. Byte 0x82
  // takes kUpperGlyphs[2], which is 0x00E9.
  for (int byte = 0; byte < 256; ++byte) {
    if (byte < 0x20) {
      glyphs[byte] = kControlGlyphs[byte];
    } else if (byte < 0x7F) {
      glyphs[byte] = static_cast<char16_t>(byte);
    } else if (byte == 0x7F) {
      glyphs[byte] = kHouseGlyph;
    } else {
      glyphs[byte] = kUpperGlyphs[byte - 0x80];
    }
  }
  return glyphs;
}();

// ASCII look-alikes of bytes 0x00-0x1F, of 0x7F, and of 0x80-0xFF.
constexpr std::string_view kControlLookAlikes = " oOv+%^*#o#mfdd*><|!PS-|^v><L-^v";
constexpr char kHouseLookAlike = '^';
constexpr std::string_view kUpperLookAlikes =
    "CueaaaaceeeiiiAA"   // 80-8F
    "EaAooouuyOUcLYPf"   // 90-9F
    "aiounNao?--%%!<>"   // A0-AF
    ".:#|++++++|+++++"   // B0-BF  shades, box drawing
    "++++-++++++++=++"   // C0-CF
    "+++++++++++#_||~"   // D0-DF  blocks
    "aBGpSsutFTOd8fen"   // E0-EF
    "=+><()/~o..vn2# ";  // F0-FF
static_assert(kControlLookAlikes.size() == 32 && kUpperLookAlikes.size() == 128);

using ReverseEntry = std::pair<char32_t, std::uint8_t>;

// Glyph to byte, sorted by glyph. Byte 0 is left out: its blank is byte 32.
const std::array<ReverseEntry, 255>& ReverseTable() {
  // Built once, on the first call, and shared by all later ones.
  static const std::array<ReverseEntry, 255> table = [] {
    std::array<ReverseEntry, 255> entries{};
    for (int byte = 1; byte < 256; ++byte) {
      entries[byte - 1] = {kGlyphs[byte], static_cast<std::uint8_t>(byte)};
    }
    // Pairs compare by glyph first, the order that the binary search in UnicodeToCp437 relies on.
    std::sort(entries.begin(), entries.end());
    return entries;
  }();
  return table;
}

}  // namespace

char32_t Cp437ToUnicode(std::uint8_t byte) {
  return kGlyphs[byte];
}

char Cp437LookAlike(std::uint8_t byte) {
  if (byte < 0x20) return kControlLookAlikes[byte];
  if (byte < 0x7F) return static_cast<char>(byte);
  if (byte == 0x7F) return kHouseLookAlike;
  return kUpperLookAlikes[byte - 0x80];
}

std::optional<std::uint8_t> UnicodeToCp437(char32_t code_point) {
  // Must come before the search: the table holds the pictures of bytes 1 to 31 and 127, so a code
  // point such as 0x0A would not be found there.
  if (code_point < 0x80) return static_cast<std::uint8_t>(code_point);
  const auto& table = ReverseTable();
  // Byte 0 is the lowest second member, so the search cannot step past the entry with this glyph.
  auto found = std::lower_bound(table.begin(), table.end(), ReverseEntry{code_point, 0});
  // The search gives the first entry not below the glyph, which may be a different one or the end.
  if (found == table.end() || found->first != code_point) return std::nullopt;
  return found->second;
}

// The lead byte tells the length and each later byte carries six bits: U+2554 becomes E2 95 94.
void AppendUtf8(char32_t code_point, std::string& out) {
  if (code_point < 0x80) {
    out += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    out += static_cast<char>(0xC0 | (code_point >> 6));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    out += static_cast<char>(0xE0 | (code_point >> 12));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code_point >> 18));
    out += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

std::optional<char32_t> NextCodePoint(std::string_view utf8, std::size_t& length) {
  const auto lead = static_cast<std::uint8_t>(utf8[0]);
  // Set before any check, so that after a stray or cut-short sequence the caller skips one byte
  // and tries again at the next.
  length = 1;
  if (lead < 0x80) return lead;
  // The bits under `mask` must equal `lead` for a sequence of `length` bytes; `smallest` is the
  // least code point that needs that many.
  struct Form {
    std::uint8_t mask, lead;
    std::size_t length;
    char32_t smallest;
  };
  constexpr Form kForms[] = {
      {0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
  for (const Form& form : kForms) {
    if ((lead & form.mask) != form.lead) continue;
    if (utf8.size() < form.length) return std::nullopt;
    // Keeps the bits outside the mask: E2 gives 2, then 95 makes it 0x95 and 94 makes it 0x2554.
    char32_t code_point = lead & static_cast<std::uint8_t>(~form.mask);
    for (std::size_t i = 1; i < form.length; ++i) {
      const auto byte = static_cast<std::uint8_t>(utf8[i]);
      if ((byte & 0xC0) != 0x80) return std::nullopt;
      code_point = code_point << 6 | (byte & 0x3F);
    }
    // From here the sequence is whole, so a refused value is skipped in one piece: ED A0 80, a
    // surrogate, yields one "?", whereas the cut-short E2 95 yields two.
    length = form.length;
    if (code_point < form.smallest || code_point > 0x10FFFF ||
        (code_point >= 0xD800 && code_point <= 0xDFFF)) {
      return std::nullopt;
    }
    return code_point;
  }
  // Reached by a lead byte that fits no form: 80 to BF, or F8 and above.
  return std::nullopt;
}

std::string Utf8ToCp437(std::string_view utf8) {
  std::string out;
  while (!utf8.empty()) {
    std::size_t length = 1;
    const auto code_point = NextCodePoint(utf8, length);
    const auto byte = code_point ? UnicodeToCp437(*code_point) : std::nullopt;
    out += byte ? static_cast<char>(*byte) : '?';
    // The length is at least 1 even after a failure, so the loop always moves on.
    utf8.remove_prefix(length);
  }
  return out;
}

}  // namespace nimbrel
