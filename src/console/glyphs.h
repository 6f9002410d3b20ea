// The code-page-437 graphic characters the screens draw with, by name.
#pragma once

namespace nimbrel::glyph {

// The double-line box.
inline constexpr char kDoubleTopLeft = '\xC9';
inline constexpr char kDoubleTopRight = '\xBB';
inline constexpr char kDoubleBottomLeft = '\xC8';
inline constexpr char kDoubleBottomRight = '\xBC';
inline constexpr char kDoubleHorizontal = '\xCD';
inline constexpr char kDoubleVertical = '\xBA';

// The single-line box.
inline constexpr char kSingleHorizontal = '\xC4';
inline constexpr char kSingleVertical = '\xB3';
inline constexpr char kSingleTopRight = '\xBF';
inline constexpr char kSingleBottomLeft = '\xC0';

// The three shades, lightest first.
inline constexpr char kLightShade = '\xB0';
inline constexpr char kMediumShade = '\xB1';
inline constexpr char kDarkShade = '\xB2';

inline constexpr char kDegree = '\xF8';
// Character 255, which shows as a blank.
inline constexpr char kNonBreakingSpace = '\xFF';

}  // namespace nimbrel::glyph
