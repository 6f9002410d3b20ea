// Key codes as the screens see them: one character for an ordinary key, or
// the PC scan code for keys without a character (on the PC, a zero byte
// followed by the scan code).
#pragma once

#include <cstdint>

namespace nimbrel {

// One key press. The zero character (Ctrl-@) is a character key like any
// other, never taken for the start of a scan code.
class KeyCode {
 public:
  // No key: what a look at an empty queue finds.
  constexpr KeyCode() = default;
  static constexpr KeyCode Character(char c) { return KeyCode(Kind::kCharacter, c); }
  static constexpr KeyCode Scan(std::uint8_t scan) { return KeyCode(Kind::kScan, scan); }

  constexpr bool empty() const { return kind_ == Kind::kNone; }
  constexpr bool is_character() const { return kind_ == Kind::kCharacter; }
  constexpr bool is_scan() const { return kind_ == Kind::kScan; }
  // Meaningful only for the kind the key is.
  constexpr char character() const { return static_cast<char>(code_); }
  constexpr std::uint8_t scan() const { return code_; }
  // Whether this is the character key `c`.
  constexpr bool Is(char c) const { return is_character() && character() == c; }

  friend constexpr bool operator==(const KeyCode&, const KeyCode&) = default;

 private:
  enum class Kind : std::uint8_t { kNone, kCharacter, kScan };
  constexpr KeyCode(Kind kind, char c) : kind_(kind), code_(static_cast<std::uint8_t>(c)) {}
  constexpr KeyCode(Kind kind, std::uint8_t code) : kind_(kind), code_(code) {}

  Kind kind_ = Kind::kNone;
  std::uint8_t code_ = 0;
};

constexpr KeyCode CharKey(char c) {
  return KeyCode::Character(c);
}
constexpr KeyCode ScanKey(std::uint8_t scan) {
  return KeyCode::Scan(scan);
}

// PC scan codes of the keys without a character.
namespace scan {
inline constexpr std::uint8_t kShiftTab = 15;
inline constexpr std::uint8_t kF1 = 59;  // F1..F10 are 59..68
inline constexpr std::uint8_t kF10 = 68;
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPageUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPageDown = 81;
inline constexpr std::uint8_t kInsert = 82;
inline constexpr std::uint8_t kDelete = 83;
inline constexpr std::uint8_t kF11 = 133;
inline constexpr std::uint8_t kF12 = 134;
// A key the terminal names that the PC keyboard has no code for (F13 and up,
// keypad and other keys of particular terminals): no screen takes it as a
// command, every press-any-key wait takes it as a key.
inline constexpr std::uint8_t kUnknown = 255;
}  // namespace scan

// Control characters the line editor and the terminal treat specially.
inline constexpr char kBackspace = 8;
inline constexpr char kEnter = 13;
inline constexpr char kEscape = 27;

}  // namespace nimbrel
