// One printed copy, owned for the length of the command that prints it: its
// failures go to the error trap, and a copy the trap abandons is cancelled.
#pragma once

#include <optional>
#include <string_view>

#include "platform/printer.h"

namespace nimbrel {

// Where a printed copy reports a printer that failed. The error trap takes
// each failure as its numbered error, and returns when the copy goes on.
class PrinterFaultSink {
 public:
  virtual ~PrinterFaultSink() = default;
  virtual void RaisePrinterFailure(PrinterFailure failure, int location) = 0;
};

class PrintedCopy {
 public:
  // Begins the copy; `location` names the step if the printer cannot start.
  PrintedCopy(Printer& printer, PrinterFaultSink& faults, int location);
  ~PrintedCopy();
  PrintedCopy(const PrintedCopy&) = delete;
  PrintedCopy& operator=(const PrintedCopy&) = delete;

  void Line(std::string_view cp437, int location);
  void EmptyLines(int count, int location);
  // Hands the copy to the printer; nothing more is printed on it.
  void Finish(int location);

 private:
  Printer& printer_;
  PrinterFaultSink& faults_;
  bool open_ = false;
};

// A printed copy made only when one was asked for; without one, what is
// printed on it goes nowhere.
class OptionalCopy {
 public:
  OptionalCopy(Printer& printer, PrinterFaultSink& faults, bool wanted, int location);

  void Line(std::string_view cp437, int location);
  void EmptyLines(int count, int location);
  // The footer, then the copy handed to the printer.
  void FooterAndFinish(int footer_location, int finish_location);

 private:
  std::optional<PrintedCopy> copy_;
};

// The trailer of every printed copy: six empty lines, the tilde rule, the
// program line, where to get help, and four empty lines.
void PrintFooter(PrintedCopy& copy, int location);

}  // namespace nimbrel
