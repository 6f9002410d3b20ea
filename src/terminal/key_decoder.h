// Turns the bytes a terminal sends for key presses into the program's key
// codes. It does no I/O: the terminal host feeds it what it reads, with the
// time it arrived, and takes the finished keys. A sequence split over several
// reads is kept until the rest arrives.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "console/keys.h"

namespace nimbrel {

class KeyDecoder {
 public:
  using Milliseconds = std::chrono::milliseconds;
  // How long an Esc waits for the rest of a sequence before it counts as the
  // Esc key; a partial sequence left that long is dropped.
  static constexpr Milliseconds kEscapeWait{50};

  // Decodes `bytes` that arrived at `now`, appending finished keys to `keys`.
  void Feed(std::string_view bytes, Milliseconds now, std::deque<KeyCode>& keys);
  // Settles a partial sequence whose wait is over at `now`: a lone Esc is
  // the Esc key, Esc O is Alt+O, anything else unfinished is dropped.
  void Expire(Milliseconds now, std::deque<KeyCode>& keys);
  // When Expire has something to settle, or nothing while no sequence is open.
  std::optional<Milliseconds> Deadline() const;

 private:
  enum class State { kGround, kEscape, kCsi, kLinuxFunction, kSs3, kUtf8 };

  void Decode(std::uint8_t byte, std::deque<KeyCode>& keys);
  void Ground(std::uint8_t byte, std::deque<KeyCode>& keys);
  void Escape(std::uint8_t byte, std::deque<KeyCode>& keys);
  void Sequence(std::uint8_t byte, std::deque<KeyCode>& keys);
  void Utf8(std::uint8_t byte, std::deque<KeyCode>& keys);
  void BreakOff(std::deque<KeyCode>& keys);

  State state_ = State::kGround;
  Milliseconds last_byte_at_{0};
  std::string sequence_;  // the bytes after Esc of an open sequence
  char32_t code_point_ = 0;
  int continuation_bytes_ = 0;        // still to come in an open UTF-8 character
  char32_t smallest_code_point_ = 0;  // below it the open character is overlong
};

}  // namespace nimbrel
