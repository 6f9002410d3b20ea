// In-process costs: the whole program run against a host that renders every
// frame, and the renderer alone on the frames of that run.
#include <benchmark/benchmark.h>

#include "bench/rendering_host.h"
#include "platform/posix_file_system.h"
#include "shell/start_up.h"

namespace nimbrel::bench {
namespace {

// Past the introduction, into the wind chill calculator, a typed
// temperature and speed, back to the menu, and out.
constexpr std::string_view kShortSession = " w-12.5\r10\r q";

// The frames a terminal shows at the key waits of the short session.
const std::vector<ShownFrame>& SessionWaits() {
  static const std::vector<ShownFrame> waits = [] {
    RenderingHost host(kShortSession);
    PosixFileSystem files;
    AbsentPrinter printer;
    StartUp(host, printer, files);
    return host.waits();
  }();
  return waits;
}

enum Wait { kIntroduction, kMenu, kWindChill, kFirstTyped };

void BM_ShortSession(benchmark::State& state) {
  PosixFileSystem files;
  AbsentPrinter printer;
  std::size_t bytes = 0;
  int frames = 0;
  for (auto _ : state) {
    RenderingHost host(kShortSession);
    StartUp(host, printer, files);
    bytes = host.bytes();
    frames = host.frames();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["frames"] = frames;
}
BENCHMARK(BM_ShortSession);

// Renders the frame at wait `to` over the one at wait `from` (none: the
// terminal's screen is unknown and everything is painted).
void RenderBetween(benchmark::State& state, std::optional<Wait> from, Wait to) {
  const ShownFrame* shown = from ? &SessionWaits()[*from] : nullptr;
  const ShownFrame& next = SessionWaits()[to];
  std::size_t bytes = 0;
  for (auto _ : state) {
    const Frame frame = RenderFrame(next.screen, next.cursor_visible, shown, kXterm);
    bytes = frame.bytes.size();
    benchmark::DoNotOptimize(frame.bytes.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_RenderFirstFrame(benchmark::State& state) {
  RenderBetween(state, std::nullopt, kIntroduction);
}
BENCHMARK(BM_RenderFirstFrame);

void BM_RenderMenuAfterIntroduction(benchmark::State& state) {
  RenderBetween(state, kIntroduction, kMenu);
}
BENCHMARK(BM_RenderMenuAfterIntroduction);

void BM_RenderTypedCharacter(benchmark::State& state) {
  RenderBetween(state, kWindChill, kFirstTyped);
}
BENCHMARK(BM_RenderTypedCharacter);

void BM_RenderUnchanged(benchmark::State& state) {
  RenderBetween(state, kMenu, kMenu);
}
BENCHMARK(BM_RenderUnchanged);

}  // namespace
}  // namespace nimbrel::bench
