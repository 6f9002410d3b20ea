// Runs the whole-program figures and prints each beside its target; the exit
// status is 1 when any target is missed. Names of groups on the command line
// (bytes, climate, diary, idle, peers, start-up) run only those.
#include "bench/program_figures.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/escaped.h"

namespace nimbrel::bench {

void StartAtMainMenu(PtyProgram& program) {
  program.Start();
  Expect(program.ReadAnswer(), "continue...");
  program.Send(" ");
  Expect(program.ReadAnswer(), "<Q>uit");
}

void Expect(std::string_view answer, std::string_view word) {
  if (answer.find(word) == std::string_view::npos) {
    throw std::runtime_error("the program's answer lacks \"" + testing::Escaped(word) + "\": \"" +
                             testing::Escaped(answer) + "\"");
  }
}

namespace {

using Group = std::function<void(const Workbench&, FigureTable&)>;

const std::map<std::string, Group, std::less<>>& Groups() {
  static const std::map<std::string, Group, std::less<>> groups = {
      {"bytes", AddByteFigures}, {"climate", AddClimateFigures}, {"diary", AddDiaryFigures},
      {"idle", AddIdleFigures},  {"peers", AddPeerFigures},      {"start-up", AddStartUpFigures},
  };
  return groups;
}

// An empty folder for the program to work in, removed with what it holds.
struct TempFolder {
  TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "nimbrel-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder");
    path = pattern;
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::filesystem::path path;
};

int Run(int argc, char** argv) {
  std::vector<std::string> chosen(argv + 1, argv + argc);
  if (chosen.empty()) {
    for (const auto& [name, group] : Groups()) chosen.push_back(name);
  }
  const TempFolder folder;
  const Workbench bench{NIMBREL_BINARY, folder.path};
  FigureTable table(std::cout);
  std::cout << "Whole-program figures of " << bench.binary.string() << "\n";
  for (const std::string& name : chosen) {
    const auto group = Groups().find(name);
    if (group == Groups().end()) throw std::runtime_error("no group of figures named " + name);
    group->second(bench, table);
  }
  return table.Verdict();
}

}  // namespace
}  // namespace nimbrel::bench

int main(int argc, char** argv) {
  try {
    return nimbrel::bench::Run(argc, argv);
  } catch (const std::exception& failure) {
    std::cerr << "program_figures: " << failure.what() << "\n";
    return 2;
  }
}
