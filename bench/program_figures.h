// The whole program's figures, measured on the built program in a
// pseudo-terminal. Each group adds its lines to the table.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

#include "bench/figure_table.h"
#include "bench/pty_program.h"

namespace nimbrel::bench {

// The middle one of repeated measurements.
inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The fastest of repeated measurements: the run the rest of the machine
// disturbed least, for comparing two programs on a shared machine.
inline double Fastest(const std::vector<double>& values) {
  return *std::min_element(values.begin(), values.end());
}

struct Workbench {
  std::filesystem::path binary;  // the program under measurement
  std::filesystem::path folder;  // an empty folder it may be started in
};

// Starts the program and takes it past the introduction to the main menu.
void StartAtMainMenu(PtyProgram& program);
// Stops the run when `answer`, the program's answer to a key, does not hold
// `word`: the program is not where the measurement expects it. Only cells
// that change are sent, so `word` is best a word of its own.
void Expect(std::string_view answer, std::string_view word);

// CPU time while the program waits: for a key, for a typed line, in a pause.
void AddIdleFigures(const Workbench& bench, FigureTable& table);
// Bytes and write calls for the frames of a short session.
void AddByteFigures(const Workbench& bench, FigureTable& table);
// Time from starting the process to its first frame, and of a whole run.
void AddStartUpFigures(const Workbench& bench, FigureTable& table);
// Searching and listing a diary of a million days: time, memory, reading.
void AddDiaryFigures(const Workbench& bench, FigureTable& table);
// The diary's commands on a million days: time beside grep, and memory.
void AddClimateFigures(const Workbench& bench, FigureTable& table);
// The import, the export and the summary beside mawk, the CSV export and wc.
void AddPeerFigures(const Workbench& bench, FigureTable& table);

}  // namespace nimbrel::bench
