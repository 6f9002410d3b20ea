/*
 * Turns each figure into one line of padded columns and keeps the tally of missed targets that
 * decides the exit status. Add shows the value and its limit with the same decimals but judges the
 * unrounded value. Verdict reads the tally, so it belongs after the last Add.
 */
#include "bench/figure_table.h"

#include <cstdio>
#include <cstdlib>

namespace nimbrel::bench {
namespace {

std::string Number(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

}  // namespace

void FigureTable::Section(std::string_view title) {
  out_ << "\n" << title << "\n" << std::flush;
}

void FigureTable::Add(const Figure& figure) {
  std::string line = "  " + Padded(figure.what, 56) + " " +
                     Padded(Number(figure.value, figure.decimals) + " " + figure.unit, 14);
  if (figure.target) {
    // With no decimals, 1.4 against at most 1 prints as 1 and still counts as missed.
    const bool met = figure.target->MetBy(figure.value);
    if (!met) ++missed_;
    const char* kind = figure.target->kind == Target::Kind::kAtMost ? "at most " : "under ";
    line +=
        Padded(kind + Number(figure.target->limit, figure.decimals), 16) + (met ? "met" : "MISSED");
  }
  if (!figure.note.empty()) line += "  (" + figure.note + ")";
  out_ << line << "\n" << std::flush;
}

int FigureTable::Verdict() const {
  if (missed_ == 0) {
    out_ << "\nEvery target met.\n";
    return EXIT_SUCCESS;
  }
  out_ << "\nTargets missed: " << missed_ << "\n";
  return EXIT_FAILURE;
}

}  // namespace nimbrel::bench
