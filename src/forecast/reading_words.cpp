#include "forecast/reading_words.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "console/line_conversion.h"

namespace nimbrel {

namespace {

struct TrendWords {
  Trend trend;
  char letter;  // the dialogue's answer, in upper case
  std::string_view word;
};

constexpr auto kTrendWords = std::to_array<TrendWords>({
    {Trend::kRising, 'R', "rising"},
    {Trend::kFalling, 'F', "falling"},
    {Trend::kSteady, 'S', "steady"},
});

// In the wind menu's order: the four main directions, then the four between;
// the letters first, as a report names the wind.
constexpr auto kWindWords = std::to_array<std::array<std::string_view, 2>>({
    {"N", "north"},
    {"S", "south"},
    {"E", "east"},
    {"W", "west"},
    {"NE", "north-east"},
    {"NW", "north-west"},
    {"SE", "south-east"},
    {"SW", "south-west"},
});

// In the sky menu's order.
constexpr auto kSkyWords = std::to_array<std::string_view>(
    {"clear", "high-clouds", "low-clouds", "overcast", "overcast-precip"});

// `word` as a menu number from 1 to `choices`: digits only.
std::optional<std::int16_t> MenuNumber(std::string_view word, std::size_t choices) {
  int number = 0;
  const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), number);
  if (failure != std::errc() || end != word.data() + word.size() || word.starts_with('-') ||
      number < 1 || static_cast<std::size_t>(number) > choices) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(number);
}

// The menu number of the row of `rows` that has `word` among its names.
template <typename Rows, typename Names>
std::optional<std::int16_t> NamedChoice(std::string_view word, const Rows& rows, Names names) {
  if (auto number = MenuNumber(word, rows.size())) return number;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::string_view name : names(rows[i])) {
      if (SameTextAnyCase(word, name)) return static_cast<std::int16_t>(i + 1);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Trend> TrendFromLetter(std::string_view answer) {
  for (const TrendWords& words : kTrendWords) {
    if (answer.size() == 1 && std::toupper(static_cast<unsigned char>(answer[0])) == words.letter) {
      return words.trend;
    }
  }
  return std::nullopt;
}

std::optional<Trend> TrendFromWord(std::string_view word) {
  if (auto trend = TrendFromLetter(word)) return trend;
  for (const TrendWords& words : kTrendWords) {
    if (SameTextAnyCase(word, words.word)) return words.trend;
  }
  return std::nullopt;
}

std::string_view TrendWord(Trend trend) {
  return std::find_if(kTrendWords.begin(), kTrendWords.end(),
                      [trend](const TrendWords& words) { return words.trend == trend; })
      ->word;
}

std::optional<std::int16_t> WindFromWord(std::string_view word) {
  return NamedChoice(word, kWindWords, [](const auto& row) { return row; });
}

std::optional<std::int16_t> SkyFromWord(std::string_view word) {
  return NamedChoice(word, kSkyWords,
                     [](std::string_view name) { return std::array<std::string_view, 1>{name}; });
}

std::string_view WindWord(std::int16_t wind) {
  return kWindWords[static_cast<std::size_t>(wind - 1)][0];
}

std::string_view SkyWord(std::int16_t sky) {
  return kSkyWords[static_cast<std::size_t>(sky - 1)];
}

}  // namespace nimbrel
