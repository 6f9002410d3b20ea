// Waiting costs nothing: the program sleeps in the kernel until a key, the
// end of a pause or a signal wakes it, and never polls.
#include <thread>

#include "bench/program_figures.h"

namespace nimbrel::bench {
namespace {

using std::chrono::duration;
using Seconds = std::chrono::seconds;

// CPU time the program may use per second of waiting.
constexpr double kLimitMsPerSecond = 1.0;

// Watches the program for `window` while it waits, and adds what it used.
void AddWhileWaiting(PtyProgram& program, std::string what, Milliseconds window,
                     FigureTable& table) {
  const ProcessCounters before = program.Counters();
  std::this_thread::sleep_for(window);
  const ProcessCounters after = program.Counters();
  const double seconds = duration<double>(window).count();
  table.Add({std::move(what), duration<double, std::milli>(after.cpu - before.cpu).count(), "ms",
             AtMost(kLimitMsPerSecond * seconds),
             "ran " + std::to_string(after.runs - before.runs) + " times in " +
                 std::to_string(window.count()) + " ms",
             3});
}

}  // namespace

void AddIdleFigures(const Workbench& bench, FigureTable& table) {
  table.Section("Idle: CPU time while waiting");
  PtyProgram program(bench.binary, bench.folder);
  StartAtMainMenu(program);
  AddWhileWaiting(program, "10 s waiting for a key at the main menu", Seconds{10}, table);

  // A refused key: the notice stands for a two-second pause.
  program.Send("z");
  Expect(program.ReadAnswer(), "options.");
  AddWhileWaiting(program, "1.5 s of the pause after a refused key", Milliseconds{1500}, table);
  Expect(program.ReadAnswer(), "\x1b[");

  program.Send("w");
  Expect(program.ReadAnswer(), "temp.");
  program.Send("4");
  Expect(program.ReadAnswer(), "4");
  AddWhileWaiting(program, "10 s waiting in a line input", Seconds{10}, table);
}

}  // namespace nimbrel::bench
