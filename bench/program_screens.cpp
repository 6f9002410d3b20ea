#include "bench/program_screens.h"

#include <stdexcept>
#include <string_view>

#include "diary_file/record_line.h"
#include "shell/start_up.h"
#include "support/memory_files.h"
#include "support/recording_printer.h"
#include "support/scripted_host.h"

namespace nimbrel::bench {
namespace {

// One step of the tour: each key brings one screen (none: the screen comes
// by itself after a pause), and the last must show `word`. Each key of a
// `typed` step is a character typed into a line input, a change of its own.
struct Step {
  std::string_view what;
  std::string_view keys;
  std::string_view word;
  bool typed = false;
};

constexpr std::string_view kIntroductionWord = "continue...";
// Longer than any pause of the program.
constexpr long kKeySpacingMs = 10'000;

constexpr Step kTour[] = {
    {"main menu after the introduction", " ", "<Q>uit"},
    {"refused key: the notice on row 23", "z", "options."},
    {"refused key: the menu back", "", "<Q>uit"},
    {"humidity map", "n", "Humidity"},
    {"main menu after the humidity map", " ", "<Q>uit"},
    {"record temperatures, page 1", "t", "STATE"},
    {"record temperatures, page 2", " ", "Kentucky"},
    {"record temperatures, page 3", " ", "Oklahoma"},
    {"main menu after the record temperatures", " ", "<Q>uit"},
    {"weather facts, page 1", "v", "Clouds"},
    {"weather facts, page 2", " ", "adiabatic"},
    {"weather facts, page 3", " ", "vapo"},
    {"weather facts, page 4", " ", "deserts"},
    {"main menu after the weather facts", " ", "<Q>uit"},
    {"equipment guide, page 1", "e", "Psychrometer?"},
    {"equipment guide, page 2", " ", "Evaporation"},
    {"equipment guide, page 3", " ", "BAROMETER."},
    {"equipment guide, page 4", " ", "RAIN"},
    {"main menu after the equipment guide", " ", "<Q>uit"},
    {"documentation, page 1", "d", "Nimbrel"},
    {"documentation, page 2", " ", "Revision"},
    {"documentation, page 3", " ", "3.20,"},
    {"documentation, page 4", " ", "3.40,"},
    {"documentation, page 5", " ", "Future"},
    {"main menu after the documentation", " ", "<Q>uit"},
    {"wind chill", "w", "temp."},
    {"wind chill, typed", "-12.5", "-12.5", true},
    {"wind chill, the speed asked", "\r", "MPH:"},
    {"wind chill, typed", "10", "10", true},
    {"wind chill, the result", "\r", "menu..."},
    {"main menu after wind chill", " ", "<Q>uit"},
    {"forecast, the barometer asked", "g", "barometer"},
    {"forecast, typed", "30.3", "30.3", true},
    {"forecast, the tendency asked", "\r", "ising"},
    {"forecast, typed", "r", "r", true},
    {"forecast, the temperature asked", "\r", "emperature"},
    {"forecast, typed", "45", "45", true},
    {"forecast, the wind's directions", "\r", "direction"},
    {"forecast, typed", "8", "8", true},
    {"forecast, the sky's conditions", "\r", "Sky"},
    {"forecast, typed", "1", "1", true},
    {"forecast, the print question", "\r", "printed"},
    {"forecast, typed", "n", "n", true},
    {"forecast, the report", "\r", "forecast"},
    {"main menu after the forecast", " ", "<Q>uit"},
    {"diary menu", "a", "iary"},
    {"diary, the full listing's print question", "4", "Print a copy"},
    {"diary, typed", "n", "n", true},
    {"diary listing, page 1", "\r", "01-01-27"},
    {"diary listing, page 2", " ", "01-20-27"},
};

// Forty days of a made-up diary, from the first of January 2027.
std::string DiaryFile() {
  std::string file;
  for (int day = 1; day <= 40; ++day) {
    const int month = day <= 31 ? 1 : 2;
    const int date = day <= 31 ? day : day - 31;
    auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    const DiaryRecord record{two(month),
                             two(date),
                             "27",
                             "30." + two(day % 30 + 1),
                             std::to_string(30 + day % 9),
                             std::to_string(27 + day % 7),
                             std::to_string(38 + day % 11),
                             std::to_string(18 + day % 8),
                             day % 5 == 0 ? "0.21" : "0.0",
                             day % 10 == 0 ? " Y" : "---"};
    file += RecordLine(record);
  }
  return file;
}

bool Shows(const Screen& screen, std::string_view word) {
  for (int row = 1; row <= kRows; ++row) {
    if (screen.RowText(row).find(word) != std::string::npos) return true;
  }
  return false;
}

std::string AllKeys() {
  std::string keys;
  for (const Step& step : kTour) keys += step.keys;
  return keys;
}

std::vector<testing::ScriptedHost::Shown> RunTour() {
  testing::ScriptedHost host;
  // Each key comes well after the one before, as a person types: a pause
  // runs to its end and the screen after it waits for the next key.
  long at = 0;
  for (const char key : AllKeys()) host.PressLater(CharKey(key), at += kKeySpacingMs);
  testing::MemoryFiles files;
  files.Put("nimb.cfg", "\"\",\"\"\r\n\"Reno\",\"1\"\r\n");
  files.Put("weather.dat", DiaryFile());
  testing::RecordingPrinter printer;
  try {
    StartUp(host, printer, files);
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
  for (const Step& step : kTour) {
    if (!step.typed) {
      take(std::string(step.what), step.word, false);
      continue;
    }
    for (const char key : step.keys) {
      take(std::string(step.what) + " '" + key + "'", "", true);
    }
  }
  if (next != frames.size()) throw std::runtime_error("the tour showed more screens than named");
  return screens;
}

}  // namespace nimbrel::bench
