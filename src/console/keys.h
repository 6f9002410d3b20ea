// Key codes as the screens see them: one character for an ordinary key, or a
// zero byte followed by the PC scan code for keys without a character.
#pragma once

#include <cstdint>
#include <string>

namespace nimbrel {

using KeyCode = std::string;

inline KeyCode CharKey(char c) {
  return KeyCode(1, c);
}
inline KeyCode ScanKey(std::uint8_t scan) {
  return KeyCode{'\0', static_cast<char>(scan)};
}
inline bool IsScanKey(const KeyCode& key) {
  return key.size() == 2 && key[0] == '\0';
}

// PC scan codes of the keys without a character.
namespace scan {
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
}  // namespace scan

// Control characters the line editor and the terminal treat specially.
inline constexpr char kBackspace = 8;
inline constexpr char kEnter = 13;
inline constexpr char kEscape = 27;

}  // namespace nimbrel
