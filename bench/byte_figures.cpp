// What each frame costs on the wire, counted exactly from the pseudo-terminal
// over a tour of every screen of the program, with the write calls the
// program made for each.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "bench/program_figures.h"
#include "bench/screen_tour.h"

namespace nimbrel::bench {
namespace {

constexpr double kNoticeBytes = 150;
constexpr double kTypedCharacterBytes = 16;
constexpr double kNewScreenBytes = 3000;

// The program's answer to one key: its bytes, and how many write calls made it.
struct Answer {
  std::string bytes;
  std::uint64_t writes;
};

// A folder of its own for the tour, holding the city file and the diary it
// lists: the town is known, so the tour writes no file and every write call
// counted goes to the terminal.
std::filesystem::path TourFolder(const Workbench& bench) {
  const std::filesystem::path folder = bench.folder / "tour";
  std::filesystem::create_directory(folder);
  std::ofstream(folder / "nimb.cfg", std::ios::binary) << TourCityFile();
  std::ofstream(folder / "weather.dat", std::ios::binary) << TourDiaryFile();
  return folder;
}

class Tour {
 public:
  explicit Tour(const Workbench& bench) : program_(bench.binary, TourFolder(bench)) {}

  Answer Start() {
    program_.Start();
    return Await(kIntroductionWord, "introduction");
  }

  // The answer to the step's last key.
  Answer Take(const TourStep& step) {
    if (step.keys.empty()) return Await(step.WordSent(), step.screen);
    Answer answer;
    for (std::size_t i = 0; i < step.keys.size(); ++i) {
      const std::string_view key = step.keys.substr(i, 1);
      program_.Send(key);
      const bool last = i + 1 == step.keys.size();
      const bool typed_character = step.typed && key != "\r";
      answer = Await(typed_character ? key : last ? step.WordSent() : "", step.screen);
      if (typed_character) {
        largest_typed_ = std::max(largest_typed_, answer.bytes.size());
        ++characters_typed_;
      }
    }
    return answer;
  }

  PtyProgram& program() { return program_; }
  std::size_t largest_typed() const { return largest_typed_; }
  int characters_typed() const { return characters_typed_; }
  int answers() const { return answers_; }
  int split_answers() const { return split_answers_; }
  // The steps whose answers took more writes than frames and bells.
  const std::string& split_steps() const { return split_steps_; }

 private:
  Answer Await(std::string_view word, std::string_view screen) {
    const std::uint64_t writes_before = writes_seen_;
    Answer answer{program_.ReadAnswer(), 0};
    writes_seen_ = program_.Counters().write_calls;
    answer.writes = writes_seen_ - writes_before;
    Expect(answer.bytes, word);
    // One write for the frame, and one for each bell before it.
    const auto bells = std::count(answer.bytes.begin(), answer.bytes.end(), '\a');
    ++answers_;
    if (answer.writes > 1 + static_cast<std::uint64_t>(bells)) {
      ++split_answers_;
      split_steps_ += (split_steps_.empty() ? "" : ", ") + std::string(screen) + ": " +
                      std::to_string(answer.writes) + " writes";
    }
    return answer;
  }

  PtyProgram program_;
  std::uint64_t writes_seen_ = 0;
  std::size_t largest_typed_ = 0;
  int characters_typed_ = 0;
  int answers_ = 0;
  int split_answers_ = 0;
  std::string split_steps_;
};

std::string WritesNote(std::uint64_t writes) {
  return std::to_string(writes) + (writes == 1 ? " write" : " writes");
}

void AddScreen(FigureTable& table, std::string_view screen, const Answer& answer, double limit) {
  table.Add({std::string(screen), static_cast<double>(answer.bytes.size()), "bytes", AtMost(limit),
             WritesNote(answer.writes)});
}

}  // namespace

void AddByteFigures(const Workbench& bench, FigureTable& table) {
  table.Section("Bytes to the terminal");
  Tour tour(bench);
  AddScreen(table, "banner and introduction, the first frame", tour.Start(), kNewScreenBytes);
  std::string_view largest_screen;
  std::size_t largest_bytes = 0;
  for (const TourStep& step : ScreenTour()) {
    const Answer answer = tour.Take(step);
    if (step.typed) continue;
    if (step.screen == kMainMenuAfterIntroduction) {
      AddScreen(table, step.screen, answer, kNewScreenBytes);
    } else if (step.screen == kNotice || step.screen == kMenuAfterNotice) {
      AddScreen(table, step.screen, answer, kNoticeBytes);
    } else if (answer.bytes.size() > largest_bytes) {
      largest_screen = step.screen;
      largest_bytes = answer.bytes.size();
    }
  }
  table.Add({"largest of every other screen", static_cast<double>(largest_bytes), "bytes",
             AtMost(kNewScreenBytes), std::string(largest_screen)});
  table.Add({"each typed character of a line input", static_cast<double>(tour.largest_typed()),
             "bytes", AtMost(kTypedCharacterBytes),
             "the largest of " + std::to_string(tour.characters_typed()) + " typed"});
  table.Add({"answers sent in more than one write", static_cast<double>(tour.split_answers()),
             "answers", AtMost(0),
             tour.split_steps().empty()
                 ? "of " + std::to_string(tour.answers()) + "; a bell goes out on its own"
                 : tour.split_steps()});

  // The last frame, and the cursor shown again as the program ends.
  PtyProgram& program = tour.program();
  const std::size_t before = program.output().size();
  program.Send("q");
  program.WaitForExit();
  const std::string farewell = program.output().substr(before);
  Expect(farewell, "Thank");
  table.Add({"farewell screen", static_cast<double>(farewell.size()), "bytes",
             AtMost(kNewScreenBytes), "with the cursor shown at the end"});
}

}  // namespace nimbrel::bench
