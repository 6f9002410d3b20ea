#include "figures/exact_figure.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace nimbrel {

ExactFigure Converted(const ExactFigure& figure, Billionths shift, std::int64_t times,
                      std::int64_t per) {
  return {(figure.numerator + WideSum{shift} * figure.denominator) * times,
          figure.denominator * per};
}

namespace {

// A figure rounds in 64-bit arithmetic, several times quicker than 128,
// where its denominator is below 2^31 and its numerator, scaled to the
// places asked, below 2^62 (so twice it plus the denominator in billionths
// still fits): every figure of real weather. The bound for the numerator,
// indexed by the places.
constexpr std::int64_t kNarrowDenominator = std::int64_t{1} << 31;
constexpr auto kNarrowNumerator = [] {
  std::array<std::uint64_t, ExactDecimal::kMostScale + 1> below{};
  for (std::size_t places = 0; places < below.size(); ++places) {
    below[places] = (std::uint64_t{1} << 62) / static_cast<std::uint64_t>(kPowersOfTen[places]);
  }
  return below;
}();

// `scaled` billionths, a magnitude, over `denominator` in whole units,
// halves up; over one, a division by a constant, which compiles to a
// multiplication.
std::uint64_t RoundedNarrow(std::uint64_t scaled, std::uint64_t denominator) {
  if (denominator == 1) return (scaled + kBillion / 2) / kBillion;
  const std::uint64_t units = denominator * kBillion;
  return (2 * scaled + units) / (2 * units);
}

}  // namespace

ExactDecimal RoundedFigure(const ExactFigure& figure, int places) {
  const auto numerator = static_cast<std::int64_t>(figure.numerator);
  const auto denominator = static_cast<std::int64_t>(figure.denominator);
  // Unsigned, so that the most negative numerator has a magnitude too.
  std::uint64_t magnitude = static_cast<std::uint64_t>(numerator);
  if (numerator < 0) magnitude = 0 - magnitude;
  const bool narrow = numerator == figure.numerator && denominator == figure.denominator &&
                      denominator > 0 && denominator < kNarrowDenominator &&
                      places < std::ssize(kNarrowNumerator) && magnitude < kNarrowNumerator[places];
  if (!narrow) {
    return ExactDecimal(static_cast<std::int64_t>(QuotientRounded(
                            figure.numerator * PowerOfTen(places), figure.denominator * kBillion)),
                        places);
  }
  const auto whole = static_cast<std::int64_t>(
      RoundedNarrow(magnitude * static_cast<std::uint64_t>(PowerOfTen(places)),
                    static_cast<std::uint64_t>(denominator)));
  return ExactDecimal(numerator < 0 ? -whole : whole, places);
}

}  // namespace nimbrel
