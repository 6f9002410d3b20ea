// Nimbrel's frames beside ncurses' for the same screen changes: the screens
// of a tour of the program, drawn through the scripted console, each change
// rendered by the frame writer for xterm in an 80-column window and drawn by
// ncurses into a pseudo-terminal of the same kind. Both sides are replayed in
// a terminal emulator and must end on every screen of the tour. Each change
// is printed with its bytes on both sides, then the totals; the exit status
// is 1 when a limit is missed, 2 when the comparison could not be made.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/figure_table.h"
#include "bench/ncurses_drawing.h"
#include "bench/program_screens.h"
#include "bench/rendering_host.h"
#include "bench/replayed_screen.h"

namespace nimbrel::bench {
namespace {

// Nimbrel's total at most this share of ncurses' total,
constexpr double kTotalShare = 0.9;
// no change above this many times ncurses' bytes for it,
constexpr double kChangeShare = 1.5;
// and a typed character one byte.
constexpr double kTypedCharacterBytes = 1;

std::vector<std::string> NimbrelBytes(const std::vector<ProgramScreen>& screens) {
  std::vector<std::string> bytes;
  std::optional<ShownFrame> shown;
  for (const ProgramScreen& next : screens) {
    Frame frame = RenderFrame(next.screen, next.cursor_visible, shown ? &*shown : nullptr, kXterm);
    bytes.push_back(std::move(frame.bytes));
    shown = std::move(frame.shows);
  }
  return bytes;
}

// Stops the run unless `bytes`, replayed screen by screen, show every screen.
void CheckReplay(std::string_view side, const std::vector<ProgramScreen>& screens,
                 const std::vector<std::string>& bytes) {
  ReplayedScreen replayed;
  for (std::size_t i = 0; i < screens.size(); ++i) {
    replayed.Write(bytes[i]);
    const std::string mismatch = replayed.Mismatch(screens[i].screen);
    if (!mismatch.empty()) {
      throw std::runtime_error(std::string(side) + " does not show " + screens[i].what + ": " +
                               mismatch);
    }
  }
}

std::string Ratio(double ours, double theirs) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", theirs == 0 ? 0.0 : ours / theirs);
  return text;
}

int Run() {
  const std::vector<ProgramScreen> screens = TourScreens();
  const std::vector<std::string> ours = NimbrelBytes(screens);
  const std::vector<std::string> theirs = NcursesBytes(screens);
  CheckReplay("Nimbrel's frames", screens, ours);
  CheckReplay("ncurses' output", screens, theirs);

  FigureTable table(std::cout);
  table.Section("Bytes of each screen change, Nimbrel's frames beside ncurses' (xterm-256color)");
  double our_total = 0;
  double their_total = 0;
  double largest_typed = 0;
  int changes = 0;
  for (std::size_t i = 0; i < screens.size(); ++i) {
    const auto our_bytes = static_cast<double>(ours[i].size());
    const auto their_bytes = static_cast<double>(theirs[i].size());
    our_total += our_bytes;
    their_total += their_bytes;
    ++changes;
    if (screens[i].typed) largest_typed = std::max(largest_typed, our_bytes);
    table.Add({screens[i].what, our_bytes, "bytes", AtMost(kChangeShare * their_bytes),
               "ncurses " + std::to_string(theirs[i].size()) + ": " +
                   Ratio(our_bytes, their_bytes) + " times"});
  }
  table.Section("Totals");
  table.Add({"Nimbrel's bytes against ncurses', all changes", our_total / their_total, "times",
             AtMost(kTotalShare),
             std::to_string(static_cast<long>(our_total)) + " against " +
                 std::to_string(static_cast<long>(their_total)) + " bytes, " +
                 std::to_string(changes) + " changes",
             2});
  table.Add({"each typed character of a line input", largest_typed, "bytes",
             AtMost(kTypedCharacterBytes), "the largest"});
  return table.Verdict();
}

}  // namespace
}  // namespace nimbrel::bench

int main() {
  try {
    return nimbrel::bench::Run();
  } catch (const std::exception& failure) {
    std::cerr << "ncurses_comparison: " << failure.what() << "\n";
    return 2;
  }
}
