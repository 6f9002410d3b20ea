/*
 * Plays the scripted tour through the program and labels each frame it shows. RunTour feeds all
 * the tour's keys to a scripted host and collects the frames; TourScreens then walks the same
 * steps again and takes the frames in order. The two must agree one for one, so a missing or extra
 * frame, or one without its step's word, throws instead of shifting the later labels.
 */
#include "bench/program_screens.h"

#include <stdexcept>
#include <string_view>

#include "bench/screen_tour.h"
#include "shell/start_up.h"
#include "support/memory_files.h"
#include "support/recording_printer.h"
#include "support/scripted_host.h"

namespace nimbrel::bench {
namespace {

// Longer than any pause of the program.
constexpr long kKeySpacingMs = 10'000;

bool Shows(const Screen& screen, std::string_view word) {
  for (int row = 1; row <= kRows; ++row) {
    if (screen.RowText(row).find(word) != std::string::npos) return true;
  }
  return false;
}

std::string AllKeys() {
  std::string keys;
  for (const TourStep& step : ScreenTour()) keys += step.keys;
  return keys;
}

std::vector<testing::ScriptedHost::Shown> RunTour() {
  testing::ScriptedHost host;
  // Each key comes well after the one before, as a person types: a pause
  // runs to its end and the screen after it waits for the next key.
  long at = 0;
  // Times add up from the start: the first key is due at 10,000 ms, the second at 20,000.
  for (const char key : AllKeys()) host.PressLater(CharKey(key), at += kKeySpacingMs);
  testing::MemoryFiles files;
  files.Put("nimb.cfg", TourCityFile());
  files.Put("weather.dat", TourDiaryFile());
  testing::RecordingPrinter printer;
  try {
    StartUp(host, printer, files);
    // The run is meant to end in ScriptExhausted; a plain return from StartUp means the program
    // left before that.
    throw std::runtime_error("the program ended before the tour did");
  } catch (const testing::ScriptExhausted&) {
  }
  return host.frames();
}

}  // namespace

std::vector<ProgramScreen> TourScreens() {
  const std::vector<testing::ScriptedHost::Shown> frames = RunTour();
  std::vector<ProgramScreen> screens;
  std::size_t next = 0;
  auto take = [&](std::string what, std::string_view word, bool typed) {
    if (next == frames.size()) throw std::runtime_error("the tour ended before " + what);
    const testing::ScriptedHost::Shown& frame = frames[next++];
    if (!word.empty() && !Shows(frame.screen, word)) {
      throw std::runtime_error("the tour's screen " + what + " does not show \"" +
                               std::string(word) + "\"");
    }
    screens.push_back({std::move(what), frame.screen, frame.cursor_visible, typed});
  };
  take("first frame: the banner and introduction", kIntroductionWord, false);
  for (const TourStep& step : ScreenTour()) {
    // An untyped step counts as one frame however many keys it sends; a typed one takes a frame
    // per key, with no word to check.
    if (!step.typed) {
      take(std::string(step.screen), step.word, false);
      continue;
    }
    for (const char key : step.keys) {
      take(std::string(step.screen) + " '" + key + "'", "", true);
    }
  }
  if (next != frames.size()) throw std::runtime_error("the tour showed more screens than named");
  return screens;
}

}  // namespace nimbrel::bench
