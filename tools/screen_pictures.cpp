// Draws the pictures of the program's screens that the README shows: each
// scene runs the real program on the scripted host with its keys typed
// ahead, and the screen it shows when the keys run out is the picture.
//
//   screen_pictures OUTPUT_FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "diary_file/record_line.h"
#include "screen_svg.h"
#include "shell/start_up.h"
#include "support/memory_files.h"
#include "support/recording_printer.h"
#include "support/scripted_host.h"

namespace {

using nimbrel::testing::MemoryFiles;
using nimbrel::testing::RecordingPrinter;
using nimbrel::testing::ScriptedHost;
using nimbrel::testing::ScriptExhausted;

// The day the pictures are taken on, as the forecast header shows it.
constexpr nimbrel::CalendarDate kPictureDay{2026, 12, 21};

constexpr std::string_view kCityFile = "\"\",\"\"\r\n\"Reno\",\"1\"\r\n";

// Twelve December days of a made-up diary, each as the add screen stores it.
struct DiaryDay {
  std::string_view day, barometer, dry_bulb, wet_bulb, high, low, precip, snow;
};
constexpr DiaryDay kDiaryDays[] = {
    {"01", "30.21", "41", "35", "48", "27", "0.0", "---"},
    {"02", "30.18", "44", "37", "51", "29", "0.0", "---"},
    {"03", "30.02", "40", "36", "46", "31", " T", " N"},
    {"04", "29.81", "36", "34", "39", "30", "0.42", " N"},
    {"05", "29.74", "moot", "moot", "35", "24", "0.60", " Y"},
    {"06", "29.96", "moot", "moot", "33", "19", " T", " Y"},
    {"07", "30.25", "34", "30", "38", "17", "0.0", "---"},
    {"08", "30.31", "37", "32", "43", "21", "0.0", "---"},
    {"09", "30.27", "42", "36", "47", "25", "0.0", "---"},
    {"10", "30.09", "45", "39", "50", "28", "0.0", "---"},
    {"11", "29.88", "41", "38", "44", "33", "0.15", " N"},
    {"12", "29.93", "38", "35", "41", "30", " T", " N"},
};

// The diary file of those days, as the add screen writes it.
std::string DiaryFile() {
  std::string file;
  for (const DiaryDay& d : kDiaryDays) {
    const nimbrel::DiaryRecord day{"12",
                                   std::string(d.day),
                                   "26",
                                   std::string(d.barometer),
                                   std::string(d.dry_bulb),
                                   std::string(d.wet_bulb),
                                   std::string(d.high),
                                   std::string(d.low),
                                   std::string(d.precip),
                                   std::string(d.snow)};
    file += nimbrel::RecordLine(day);
  }
  return file;
}

struct Scene {
  std::string_view file;
  std::string_view title;
  std::string_view keys;   // the introduction's key first; "\r" is Enter
  std::string_view shows;  // a text of the screen the keys must lead to
};

const Scene kScenes[] = {
    {"main-menu.svg", "Nimbrel's main menu", " ", "<Q>uit"},
    {"forecast.svg", "A 24-hour forecast for Reno", " g30.3\rr\r28\r1\r2\rn\r",
     "Reno's 24 hour forecast for 12-21-2026 is:"},
    {"diary-listing.svg", "Twelve days of the weather diary, listed in full", " a4n\r",
     " 12-12-26 "},
};

bool Shows(const nimbrel::Screen& screen, std::string_view text) {
  for (int row = 1; row <= nimbrel::kRows; ++row) {
    if (screen.RowText(row).find(text) != std::string_view::npos) return true;
  }
  return false;
}

bool Draw(const Scene& scene, const std::filesystem::path& folder) {
  ScriptedHost host;
  host.SetToday(kPictureDay);
  host.Type(scene.keys);
  MemoryFiles files;
  files.Put("nimb.cfg", std::string(kCityFile));
  files.Put("weather.dat", DiaryFile());
  RecordingPrinter printer;
  try {
    nimbrel::StartUp(host, printer, files);
    std::fprintf(stderr, "screen_pictures: %s: the program ended before its keys ran out\n",
                 std::string(scene.file).c_str());
    return false;
  } catch (const ScriptExhausted&) {
  }
  if (!Shows(host.shown(), scene.shows)) {
    std::fprintf(stderr,
                 "screen_pictures: %s: the keys did not lead to the screen showing \"%s\"\n",
                 std::string(scene.file).c_str(), std::string(scene.shows).c_str());
    return false;
  }
  std::ofstream out(folder / scene.file, std::ios::binary);
  out << nimbrel::pictures::ScreenToSvg(host.shown(), scene.title);
  if (!out.flush()) {
    std::fprintf(stderr, "screen_pictures: cannot write %s\n",
                 (folder / scene.file).string().c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Usage: screen_pictures OUTPUT_FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code ignored;  // a folder that cannot be made fails at the first picture
  std::filesystem::create_directories(folder, ignored);
  bool all_drawn = true;
  for (const Scene& scene : kScenes) all_drawn = Draw(scene, folder) && all_drawn;
  return all_drawn ? 0 : 1;
}
