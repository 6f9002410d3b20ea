// What each frame costs on the wire, counted exactly from the pseudo-terminal,
// with the write calls the program made for it.
#include <algorithm>

#include "bench/program_figures.h"

namespace nimbrel::bench {
namespace {

constexpr double kNoticeBytes = 150;
constexpr double kTypedCharacterBytes = 16;
constexpr double kNewScreenBytes = 3000;

// The program's answer to keys: its bytes, and how many write calls it took.
struct Answer {
  std::string bytes;
  std::uint64_t writes;
};

// Drives one session and keeps count of frames that took more than one write.
class Session {
 public:
  Session(const Workbench& bench, FigureTable& table)
      : program_(bench.binary, bench.folder), table_(table) {}

  Answer Start(std::string_view word) {
    program_.Start();
    return Measure(word, 1);
  }

  // `bells` is how many bells go out in writes of their own before the frame.
  Answer AnswerTo(std::string_view keys, std::string_view word, std::uint64_t bells = 0) {
    program_.Send(keys);
    return Measure(word, 1 + bells);
  }

  void AddFrame(std::string what, const Answer& answer, double limit) {
    table_.Add({std::move(what), static_cast<double>(answer.bytes.size()), "bytes", AtMost(limit),
                std::to_string(answer.writes) + (answer.writes == 1 ? " write" : " writes")});
  }

  void AddSplitFrames() {
    table_.Add({"frames sent in more than one write", static_cast<double>(split_frames_), "frames",
                AtMost(0), "of " + std::to_string(frames_) + " frames measured"});
  }

  PtyProgram& program() { return program_; }

 private:
  Answer Measure(std::string_view word, std::uint64_t expected_writes) {
    const std::uint64_t writes_before = writes_seen_;
    Answer answer{program_.ReadAnswer(), 0};
    writes_seen_ = program_.Counters().write_calls;
    answer.writes = writes_seen_ - writes_before;
    Expect(answer.bytes, word);
    ++frames_;
    if (answer.writes > expected_writes) ++split_frames_;
    return answer;
  }

  PtyProgram program_;
  FigureTable& table_;
  std::uint64_t writes_seen_ = 0;
  int frames_ = 0;
  int split_frames_ = 0;
};

}  // namespace

void AddByteFigures(const Workbench& bench, FigureTable& table) {
  table.Section("Bytes to the terminal");
  Session session(bench, table);
  session.AddFrame("banner and introduction, the first frame", session.Start("continue..."),
                   kNewScreenBytes);
  session.AddFrame("main menu after the introduction", session.AnswerTo(" ", "<Q>uit"),
                   kNewScreenBytes);

  // A refused key: a bell, the notice, and after the pause the menu again.
  session.AddFrame("refused key: the bell and the notice on row 23",
                   session.AnswerTo("z", "options.", 1), kNoticeBytes);
  session.AddFrame("refused key: the menu back after the pause", session.AnswerTo("", "\x1b["),
                   kNoticeBytes);

  session.AddFrame("wind chill screen from the menu", session.AnswerTo("w", "temp."),
                   kNewScreenBytes);
  constexpr std::string_view kTyped = "-12.5";
  std::size_t largest = 0;
  for (std::size_t i = 0; i < kTyped.size(); ++i) {
    const std::string_view key = kTyped.substr(i, 1);
    largest = std::max(largest, session.AnswerTo(key, key).bytes.size());
  }
  table.Add({"each typed character of a line input", static_cast<double>(largest), "bytes",
             AtMost(kTypedCharacterBytes), "the largest of \"-12.5\" typed one by one"});
  session.AnswerTo("\r", "MPH:");
  session.AnswerTo("1", "1");
  session.AnswerTo("0", "0");
  session.AnswerTo("\r", "menu...");
  session.AddFrame("main menu after a calculator", session.AnswerTo(" ", "<G>et"), kNewScreenBytes);
  session.AddSplitFrames();

  // The last frame, and the cursor shown again as the program ends.
  PtyProgram& program = session.program();
  const std::size_t before = program.output().size();
  program.Send("q");
  program.WaitForExit();
  const std::string farewell = program.output().substr(before);
  Expect(farewell, "Thank");
  table.Add({"farewell screen", static_cast<double>(farewell.size()), "bytes",
             AtMost(kNewScreenBytes), "with the cursor shown at the end"});
}

}  // namespace nimbrel::bench
