#include "terminal/key_decoder.h"

#include <algorithm>
#include <array>

#include "console/cp437.h"

namespace nimbrel {
namespace {

// Key sequences of xterm, tmux, screen and the Linux console, in the form
// left once modifiers are taken off: the introducer ("[" for CSI, "O" for
// SS3, "[[" for the Linux console's function keys), the first parameter
// when it names the key, and the final byte. Each key with all its forms.
struct SequenceAliases {
  std::uint8_t scan;
  std::array<std::string_view, 4> forms;  // unused places are empty
};

constexpr auto kSequenceAliases = std::to_array<SequenceAliases>({
    {scan::kShiftTab, {"[Z"}},
    {scan::kUp, {"[A", "OA"}},
    {scan::kDown, {"[B", "OB"}},
    {scan::kRight, {"[C", "OC"}},
    {scan::kLeft, {"[D", "OD"}},
    {scan::kHome, {"[H", "OH", "[1~", "[7~"}},
    {scan::kEnd, {"[F", "OF", "[4~", "[8~"}},
    {scan::kInsert, {"[2~"}},
    {scan::kDelete, {"[3~"}},
    {scan::kPageUp, {"[5~"}},
    {scan::kPageDown, {"[6~"}},
    {scan::kF1, {"OP", "[P", "[11~", "[[A"}},
    {scan::kF1 + 1, {"OQ", "[Q", "[12~", "[[B"}},
    {scan::kF1 + 2, {"OR", "[R", "[13~", "[[C"}},
    {scan::kF1 + 3, {"OS", "[S", "[14~", "[[D"}},
    {scan::kF1 + 4, {"[15~", "[[E"}},
    {scan::kF1 + 5, {"[17~"}},
    {scan::kF1 + 6, {"[18~"}},
    {scan::kF1 + 7, {"[19~"}},
    {scan::kF1 + 8, {"[20~"}},
    {scan::kF10, {"[21~"}},
    {scan::kF11, {"[23~"}},
    {scan::kF12, {"[24~"}},
});

// Control bytes that stand for another key: both erase keys are Backspace,
// and a line feed is Enter as much as a carriage return is.
struct ControlAlias {
  std::uint8_t byte;
  char key;
};
constexpr auto kControlAliases = std::to_array<ControlAlias>({
    {0x7F, kBackspace},
    {'\n', kEnter},
});

// The PC codes of Alt with a letter or a digit, which a terminal sends as
// Esc followed by the character. Each row gives its keys in the order of
// their codes; a letter's code is the same in both cases.
struct AltKeyRow {
  std::string_view keys;
  std::uint8_t first_scan;
};
constexpr auto kAltKeyRows = std::to_array<AltKeyRow>({
    {"QWERTYUIOP", 16},
    {"ASDFGHJKL", 30},
    {"ZXCVBNM", 44},
    {"1234567890", 120},
});

std::optional<std::uint8_t> AltScanOf(std::uint8_t byte) {
  const char key = static_cast<char>(byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte);
  for (const AltKeyRow& row : kAltKeyRows) {
    const std::size_t at = row.keys.find(key);
    if (at != std::string_view::npos) return static_cast<std::uint8_t>(row.first_scan + at);
  }
  return std::nullopt;
}

// Longer sequences are no key of any terminal; they are still read to their
// end, and make one unknown key.
constexpr std::size_t kLongestSequence = 16;

bool IsParameterOrIntermediate(std::uint8_t byte) {
  return byte >= 0x20 && byte <= 0x3F;
}
bool IsFinal(std::uint8_t byte) {
  return byte >= 0x40 && byte <= 0x7E;
}

// The table form of a finished sequence: modifier parameters dropped, and
// the parameter 1 that xterm puts before a modifier on letter keys.
std::string FormOf(std::string_view sequence) {
  const char final_byte = sequence.back();
  const std::size_t introducer = sequence.starts_with("[[") ? 2 : 1;
  std::string_view parameters = sequence.substr(introducer, sequence.size() - introducer - 1);
  std::string_view first = parameters.substr(0, parameters.find_first_of(";:"));
  if (sequence[0] == 'O' || (final_byte != '~' && first == "1")) first = {};
  std::string form(sequence.substr(0, introducer));
  form += first;
  form += final_byte;
  return form;
}

// The key a finished sequence names; one not in the table is still one key.
KeyCode KeyOf(std::string_view sequence) {
  const std::string form = FormOf(sequence);
  for (const SequenceAliases& key : kSequenceAliases) {
    if (std::find(key.forms.begin(), key.forms.end(), form) != key.forms.end()) {
      return ScanKey(key.scan);
    }
  }
  return ScanKey(scan::kUnknown);
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes, Milliseconds now, std::deque<KeyCode>& keys) {
  Expire(now, keys);
  for (char byte : bytes) Decode(static_cast<std::uint8_t>(byte), keys);
  last_byte_at_ = now;
}

void KeyDecoder::Expire(Milliseconds now, std::deque<KeyCode>& keys) {
  if (state_ == State::kGround || now < last_byte_at_ + kEscapeWait) return;
  if (state_ == State::kEscape) keys.push_back(CharKey(kEscape));
  BreakOff(keys);
}

std::optional<KeyDecoder::Milliseconds> KeyDecoder::Deadline() const {
  if (state_ == State::kGround) return std::nullopt;
  return last_byte_at_ + kEscapeWait;
}

void KeyDecoder::Decode(std::uint8_t byte, std::deque<KeyCode>& keys) {
  switch (state_) {
    case State::kGround:
      Ground(byte, keys);
      break;
    case State::kEscape:
      Escape(byte, keys);
      break;
    case State::kCsi:
    case State::kLinuxFunction:
    case State::kSs3:
      Sequence(byte, keys);
      break;
    case State::kUtf8:
      Utf8(byte, keys);
      break;
  }
}

void KeyDecoder::Ground(std::uint8_t byte, std::deque<KeyCode>& keys) {
  if (byte == kEscape) {
    state_ = State::kEscape;
    sequence_.clear();
    return;
  }
  if (byte >= 0xC2 && byte <= 0xF4) {
    continuation_bytes_ = byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : 3;
    smallest_code_point_ = continuation_bytes_ == 1   ? 0x80
                           : continuation_bytes_ == 2 ? 0x800
                                                      : 0x10000;
    code_point_ = byte & (0x3F >> continuation_bytes_);
    state_ = State::kUtf8;
    return;
  }
  if (byte >= 0x80) return;  // not the start of a character
  auto alias = std::find_if(kControlAliases.begin(), kControlAliases.end(),
                            [byte](const ControlAlias& entry) { return entry.byte == byte; });
  keys.push_back(CharKey(alias != kControlAliases.end() ? alias->key : static_cast<char>(byte)));
}

void KeyDecoder::Escape(std::uint8_t byte, std::deque<KeyCode>& keys) {
  if (byte == '[' || byte == 'O') {
    sequence_.assign(1, static_cast<char>(byte));
    state_ = byte == '[' ? State::kCsi : State::kSs3;
    return;
  }
  // Alt with a letter or digit comes as Esc and the character: one key.
  if (const auto alt = AltScanOf(byte)) {
    keys.push_back(ScanKey(*alt));
    state_ = State::kGround;
    return;
  }
  // Esc followed by anything else was the Esc key itself.
  keys.push_back(CharKey(kEscape));
  state_ = State::kGround;
  Ground(byte, keys);
}

void KeyDecoder::Sequence(std::uint8_t byte, std::deque<KeyCode>& keys) {
  if (state_ == State::kCsi && sequence_ == "[" && byte == '[') {
    sequence_ += '[';
    state_ = State::kLinuxFunction;
    return;
  }
  if (IsFinal(byte)) {
    const bool whole = sequence_.size() < kLongestSequence;
    sequence_ += static_cast<char>(byte);
    keys.push_back(whole ? KeyOf(sequence_) : ScanKey(scan::kUnknown));
    state_ = State::kGround;
    return;
  }
  if (IsParameterOrIntermediate(byte) && state_ != State::kLinuxFunction) {
    if (sequence_.size() < kLongestSequence) sequence_ += static_cast<char>(byte);
    return;
  }
  // Anything else breaks the sequence off; the byte starts afresh.
  BreakOff(keys);
  Ground(byte, keys);
}

// Ends an unfinished sequence: an Esc O that went no further was Alt with
// the letter O; any other is no key.
void KeyDecoder::BreakOff(std::deque<KeyCode>& keys) {
  if (state_ == State::kSs3 && sequence_ == "O") keys.push_back(ScanKey(*AltScanOf('O')));
  state_ = State::kGround;
}

void KeyDecoder::Utf8(std::uint8_t byte, std::deque<KeyCode>& keys) {
  if ((byte & 0xC0) != 0x80) {  // the character broke off: drop it
    state_ = State::kGround;
    Ground(byte, keys);
    return;
  }
  code_point_ = (code_point_ << 6) | (byte & 0x3F);
  if (--continuation_bytes_ > 0) return;
  state_ = State::kGround;
  const bool valid = code_point_ >= smallest_code_point_ && code_point_ <= 0x10FFFF &&
                     (code_point_ < 0xD800 || code_point_ > 0xDFFF);
  if (!valid) return;
  // Only characters of the upper half: the graphic glyphs of the control
  // bytes must not type as control keys.
  std::optional<std::uint8_t> cp437 = UnicodeToCp437(code_point_);
  if (cp437 && *cp437 >= 0x80) keys.push_back(CharKey(static_cast<char>(*cp437)));
}

}  // namespace nimbrel
