// Feeds arbitrary terminal bytes to the key decoder, whole and split into
// reads at arbitrary points, and checks that:
// - every key is one a screen can be given: a character, or the scan code
//   of a key the decoder knows (the unknown key's included);
// - how the bytes are split over reads does not change the keys, as long as
//   each read follows the last within the Esc wait;
// - once the Esc wait is over nothing is left open;
// - text typed as the UTF-8 glyphs of code-page-437 characters comes out as
//   those characters, whatever came before it.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/text_encoders.h"
#include "terminal/key_decoder.h"

// A broken promise stops the run and names itself.
#define REQUIRE(promise) ((promise) ? void() : Broken(#promise, __LINE__))

namespace {

using nimbrel::KeyCode;
using nimbrel::KeyDecoder;
using Milliseconds = KeyDecoder::Milliseconds;

// Shift+Tab, Alt with a letter, the keys of the sequence table, Alt with a
// digit, F11 and F12, the unknown key.
constexpr std::uint8_t kKnownScans[] = {
    15, 16, 17, 18, 19, 20, 21, 22,  23,  24,  25,  30,  31,  32,  33,  34,  35,  36,  37,  38,
    44, 45, 46, 47, 48, 49, 50, 59,  60,  61,  62,  63,  64,  65,  66,  67,  68,  71,  72,  73,
    75, 77, 79, 80, 81, 82, 83, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 133, 134, 255};

[[noreturn]] void Broken(const char* promise, int line) {
  std::fprintf(stderr, "broken promise at line %d: %s\n", line, promise);
  std::abort();
}

bool IsKnownKey(const KeyCode& key) {
  if (key.is_character()) return true;
  if (!key.is_scan()) return false;
  for (std::uint8_t scan : kKnownScans) {
    if (key.scan() == scan) return true;
  }
  return false;
}

// Decodes `bytes` in the given pieces, each arriving `gaps[i]` after the one
// before, then lets every wait run out.
std::deque<KeyCode> Decode(const std::string& bytes, const std::vector<std::size_t>& pieces,
                           const std::vector<int>& gaps) {
  KeyDecoder decoder;
  std::deque<KeyCode> keys;
  Milliseconds now{1000};
  std::size_t at = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    now += Milliseconds{gaps[i]};
    decoder.Feed(std::string_view(bytes).substr(at, pieces[i]), now, keys);
    at += pieces[i];
  }
  const auto deadline = decoder.Deadline();
  REQUIRE(!deadline || *deadline <= now + KeyDecoder::kEscapeWait);
  decoder.Expire(now + KeyDecoder::kEscapeWait, keys);
  REQUIRE(!decoder.Deadline());
  return keys;
}

// Code-page-437 text as a terminal in a UTF-8 locale sends it.
std::string Utf8Of(const std::string& cp437) {
  std::string out;
  nimbrel::AppendCp437AsUtf8(cp437, out);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string typed_text = input.ConsumeRandomLengthString(64);
  const std::size_t split_count = input.ConsumeIntegralInRange<std::size_t>(0, 16);
  std::vector<std::size_t> cuts;
  for (std::size_t i = 0; i < split_count; ++i)
    cuts.push_back(input.ConsumeIntegral<std::uint16_t>());
  const std::string bytes = input.ConsumeRemainingBytesAsString();

  const std::deque<KeyCode> whole = Decode(bytes, {bytes.size()}, {0});
  for (const KeyCode& key : whole) REQUIRE(IsKnownKey(key));

  std::vector<std::size_t> pieces;
  std::vector<int> gaps;
  std::size_t left = bytes.size();
  for (std::size_t cut : cuts) {
    const std::size_t piece = left == 0 ? 0 : cut % (left + 1);
    pieces.push_back(piece);
    gaps.push_back(static_cast<int>(cut % KeyDecoder::kEscapeWait.count()));
    left -= piece;
  }
  pieces.push_back(left);
  gaps.push_back(0);
  REQUIRE(Decode(bytes, pieces, gaps) == whole);

  // Printable text after whatever came before: a sequence left open is
  // settled by the wait, so the text decodes to itself.
  std::string cp437;
  for (char c : typed_text) {
    const auto byte = static_cast<std::uint8_t>(c);
    if ((byte >= 0x20 && byte < 0x7F) || byte >= 0x80) cp437 += c;
  }
  KeyDecoder decoder;
  std::deque<KeyCode> keys;
  decoder.Feed(bytes, Milliseconds{0}, keys);
  decoder.Feed(Utf8Of(cp437), KeyDecoder::kEscapeWait, keys);
  decoder.Expire(KeyDecoder::kEscapeWait * 2, keys);
  REQUIRE(keys.size() >= cp437.size());
  for (std::size_t i = 0; i < cp437.size(); ++i) {
    REQUIRE(keys[keys.size() - cp437.size() + i] == nimbrel::CharKey(cp437[i]));
  }
  return 0;
}
