// One tour of every screen of the program, walked by both the pseudo-terminal
// byte counts and the comparison with ncurses: the keys of each step, and
// the word the screen it brings must show.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace nimbrel::bench {

// One step of the tour: each key brings one answer, and the last must show
// `word`. No keys: the answer comes by itself, after a pause. Each key of a
// `typed` step is a character typed into a line input, a change of its own.
struct TourStep {
  std::string_view screen;
  std::string_view keys;
  std::string_view word;
  bool typed = false;
  // The word to look for in the bytes sent, when they lack `word` because
  // only the cells that change are sent.
  std::string_view sent_word = {};

  std::string_view WordSent() const { return sent_word.empty() ? word : sent_word; }
};

// The word of the introduction, the first screen, before the tour's first key.
inline constexpr std::string_view kIntroductionWord = "continue...";

// Steps the byte counts hold to their own limits.
inline constexpr std::string_view kMainMenuAfterIntroduction = "main menu after the introduction";
inline constexpr std::string_view kNotice = "refused key: the bell and the notice on row 23";
inline constexpr std::string_view kMenuAfterNotice = "refused key: the menu back after the pause";

// From the introduction: the menu, a refused key and the menu back, every
// reference screen and its pages, the calculators with their typed keys, the
// forecast's questions, the diary menu and the pages of a listing.
std::span<const TourStep> ScreenTour();

// The city file the tour starts with: the town is known, so no screen asks.
std::string TourCityFile();
// The diary the tour lists: forty made-up days from the first of January 2027.
std::string TourDiaryFile();

}  // namespace nimbrel::bench
