// Runs the city step of a forecast on an arbitrary city file, answering the
// town question (when it comes) with arbitrary keys, and checks that:
// - a city step that ends in the error trap leaves the file as it was;
// - a file it did not ask about stays as it was;
// - a town it asked for was appended whole after the earlier bytes (with at
//   most a line end before it, and over an end mark and its padding near
//   the end), and the next forecast reads that town back without asking
//   again.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "forecast/city_config.h"
#include "forecast/city_file.h"
#include "support/test_rig.h"

// A broken promise stops the run and names itself.
#define REQUIRE(promise) ((promise) ? void() : Broken(#promise, __LINE__))

namespace {

using nimbrel::testing::ScriptExhausted;
using nimbrel::testing::TestRig;

const std::string kCityFile(nimbrel::kCityFileName);

[[noreturn]] void Broken(const char* promise, int line) {
  std::fprintf(stderr, "broken promise at line %d: %s\n", line, promise);
  std::abort();
}

struct CityStep {
  enum class End { kDone, kMainMenu, kOutOfKeys } end;
  std::string town;
};

CityStep RunCityStep(TestRig& rig) {
  nimbrel::ForecastState state;
  rig.console.MoveCursor(8, 15);
  try {
    nimbrel::CityConfig(rig.services, state);
  } catch (const nimbrel::ReturnToMainMenu&) {
    return {CityStep::End::kMainMenu, {}};
  } catch (const ScriptExhausted&) {
    return {CityStep::End::kOutOfKeys, {}};
  }
  return {CityStep::End::kDone, state.city_name};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string keys = input.ConsumeRandomLengthString(300);
  const std::string before = input.ConsumeRemainingBytesAsString();

  TestRig rig;
  rig.files.Put(kCityFile, before);
  rig.host.Type(keys);
  rig.host.Type("\rElko\r ");  // an answer that is taken, and a key for an error screen
  const CityStep step = RunCityStep(rig);
  const std::string& after = rig.files.Get(kCityFile);
  REQUIRE(rig.files.open_count() == 0);
  if (step.end != CityStep::End::kDone || after == before) {
    REQUIRE(after == before);
    return 0;
  }

  const std::string entry = nimbrel::CityEntry(step.town);
  REQUIRE(after.ends_with(entry));
  std::size_t kept = 0;
  while (kept < before.size() && kept < after.size() && before[kept] == after[kept]) ++kept;
  if (kept < before.size()) {
    REQUIRE(before[kept] == '\x1A' && before.size() - kept <= 128);
    REQUIRE(before.find_first_not_of(std::string(" \t\r\n\0\x1A", 6), kept) == std::string::npos);
  }
  REQUIRE(after.size() >= kept + entry.size());
  const std::string_view between =
      std::string_view(after).substr(kept, after.size() - kept - entry.size());
  REQUIRE(between.empty() || between == "\r\n" || between == "\n");
  TestRig next;
  next.files.Put(kCityFile, after);
  const CityStep again = RunCityStep(next);
  REQUIRE(again.end == CityStep::End::kDone);
  REQUIRE(again.town == step.town);
  REQUIRE(next.files.Get(kCityFile) == after);
  return 0;
}
