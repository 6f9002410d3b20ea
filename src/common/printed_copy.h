// One printed copy, owned for the length of the command that prints it. Its
// failures go to the error trap through the one fault sink. A copy the trap
// abandons is cancelled, and so is one that met a printer fault: the fault
// is shown once, and the rest of the copy goes nowhere.
#pragma once

#include <optional>
#include <string_view>

#include "console/fault_sink.h"
#include "platform/printer.h"

namespace nimbrel {

class PrintedCopy {
 public:
  // Begins the copy; `location` names the step if the printer cannot start.
  PrintedCopy(Printer& printer, FaultSink& faults, Location location);
  ~PrintedCopy();
  PrintedCopy(const PrintedCopy&) = delete;
  PrintedCopy& operator=(const PrintedCopy&) = delete;

  void Line(std::string_view cp437, Location location);
  void EmptyLines(int count, Location location);
  // Hands the copy to the printer; nothing more is printed on it. False
  // when the printer failed and the trap let the command go on.
  bool Finish(Location location);

 private:
  void Drop(PrinterFailure failure, Location location);

  Printer& printer_;
  FaultSink& faults_;
  bool open_ = false;
};

// A printed copy made only when one was asked for; without one, what is
// printed on it goes nowhere.
class OptionalCopy {
 public:
  OptionalCopy(Printer& printer, FaultSink& faults, bool wanted, Location location);

  void Line(std::string_view cp437, Location location);
  void EmptyLines(int count, Location location);
  // Whether a copy was asked for.
  bool wanted() const { return copy_.has_value(); }
  void Footer(Location location);
  // Hands the copy to the printer, as PrintedCopy::Finish does.
  bool Finish(Location location);

 private:
  std::optional<PrintedCopy> copy_;
};

// The trailer of every printed copy: six empty lines, the tilde rule, the
// program line, where to get help, and four empty lines.
void PrintFooter(PrintedCopy& copy, Location location);

}  // namespace nimbrel
