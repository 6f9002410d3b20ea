// Runs `nimbrel import` over arbitrary bytes as the file to import, into a
// diary of one day, with files in memory, and checks that:
// - it ends done (0), with a file problem (1) or refused (2), never more;
// - the diary's earlier bytes stay as they were, and nothing is added
//   unless the import is done;
// - every line added is a whole record whose date reads as a date the
//   diary did not hold, in calendar order;
// - a second import of the same bytes adds nothing.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "commands/import_command.h"
#include "figures/day_reading.h"
#include "support/memory_command_host.h"

#define REQUIRE(promise) ((promise) ? void() : Broken(#promise, __LINE__))

namespace {

using nimbrel::testing::MemoryFiles;

[[noreturn]] void Broken(const char* promise, int line) {
  std::fprintf(stderr, "broken promise at line %d: %s\n", line, promise);
  std::abort();
}

const std::string kDiary =
    "\"12\",\"25\",\"93\",\"30.12\",\"45\",\"40\",\"52\",\"38\",\"0.0\",\"---\"\r\n";

int Import(MemoryFiles& files) {
  nimbrel::testing::MemoryCommandHost host(files);
  const std::string_view arguments[] = {"in"};
  const int status = nimbrel::RunImport(arguments, host);
  REQUIRE(status == 0 || status == 1 || status == 2);
  return status;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MemoryFiles files;
  files.Put("in", std::string(reinterpret_cast<const char*>(data), size));
  files.Put("weather.dat", kDiary);
  const int status = Import(files);
  const std::string after = files.Get("weather.dat");
  REQUIRE(after.starts_with(kDiary));
  if (status != 0) REQUIRE(after == kDiary);

  files.Put("added", after.substr(kDiary.size()));
  nimbrel::testing::MemoryCommandHost reader(files);
  std::string reason;
  const auto records = reader.OpenDiary("added", reason);
  REQUIRE(records != nullptr);
  nimbrel::RecordTexts record;
  std::int32_t last = 0;
  while (records->Next(record)) {
    const auto date = nimbrel::ReadDate(record);
    REQUIRE(date.has_value());
    REQUIRE(date->Key() > last);
    REQUIRE(nimbrel::IsoDate(*date) != "1993-12-25");
    last = date->Key();
  }
  REQUIRE(records->Problem().empty());

  Import(files);
  REQUIRE(files.Get("weather.dat") == after);
  return 0;
}
