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

struct Scene {
  std::string_view file;
  std::string_view title;
  std::string_view keys;  // the introduction's key first; "\r" is Enter
};

const Scene kScenes[] = {
    {"main-menu.svg", "Nimbrel's main menu", " "},
    {"forecast.svg", "A 24-hour forecast for Reno", " g30.3\rr\r28\r1\r2\rn\r"},
};

bool Draw(const Scene& scene, const std::filesystem::path& folder) {
  ScriptedHost host;
  host.SetToday(kPictureDay);
  host.Type(scene.keys);
  MemoryFiles files;
  files.Put("nimb.cfg", std::string(kCityFile));
  RecordingPrinter printer;
  try {
    nimbrel::StartUp(host, printer, files);
    std::fprintf(stderr, "screen_pictures: %s: the program ended before its keys ran out\n",
                 std::string(scene.file).c_str());
    return false;
  } catch (const ScriptExhausted&) {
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
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  bool all_drawn = true;
  for (const Scene& scene : kScenes) all_drawn = Draw(scene, folder) && all_drawn;
  return all_drawn ? 0 : 1;
}
