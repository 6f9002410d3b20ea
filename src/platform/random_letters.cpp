/*
 * Makes hard-to-guess name endings: the constructor seeds a 64-bit state, and each AppendTo draws
 * one word from Next and turns its low bytes into letters. Every draw moves the state on, so later
 * calls continue the sequence.
 */
#include "platform/random_letters.h"

#include <random>
#include <string_view>

namespace nimbrel {
namespace {

// At most 8: one word holds eight bytes, and past them the shifted word is 0, which gives only
// 'A'.
constexpr std::size_t kLettersAppended = 6;
constexpr std::string_view kLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

}  // namespace

// The first draw is widened to 64 bits before the shift, since shifting a 32-bit value by 32 is
// undefined; the second fills the low half.
RandomLetters::RandomLetters()
    : state_((std::uint64_t{std::random_device()()} << 32) ^ std::random_device()()) {}

void RandomLetters::AppendTo(std::string& text) {
  std::uint64_t bits = Next();
  for (std::size_t i = 0; i < kLettersAppended; ++i, bits >>= 8) {
    // The remainder keeps the index within the 62 letters: a byte of 65 gives 65 % 62 = 3, which
    // is 'D'.
    text += kLetters[(bits & 0xff) % kLetters.size()];
  }
}

// SplitMix64: every seed gives a sequence of well spread words.
std::uint64_t RandomLetters::Next() {
  // The step is odd, so the state passes through all 2^64 values before it repeats; unsigned
  // overflow wraps by definition.
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace nimbrel
