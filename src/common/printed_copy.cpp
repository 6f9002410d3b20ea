#include "common/printed_copy.h"

namespace nimbrel {

PrintedCopy::PrintedCopy(Printer& printer, PrinterFaultSink& faults, int location)
    : printer_(printer), faults_(faults) {
  if (const PrinterFailure failure = printer_.BeginCopy(); failure != PrinterFailure::kNone) {
    printer_.CancelCopy();
    faults_.RaisePrinterFailure(failure, location);
    return;  // the copy never began, so there is nothing to cancel later
  }
  open_ = true;
}

PrintedCopy::~PrintedCopy() {
  if (open_) printer_.CancelCopy();
}

void PrintedCopy::Line(std::string_view cp437, int location) {
  if (const PrinterFailure failure = printer_.PrintLine(cp437); failure != PrinterFailure::kNone) {
    faults_.RaisePrinterFailure(failure, location);
  }
}

void PrintedCopy::EmptyLines(int count, int location) {
  for (int i = 0; i < count; ++i) Line("", location);
}

void PrintedCopy::Finish(int location) {
  open_ = false;
  if (const PrinterFailure failure = printer_.FinishCopy(); failure != PrinterFailure::kNone) {
    faults_.RaisePrinterFailure(failure, location);
  }
}

void PrintFooter(PrintedCopy& copy, int location) {
  static constexpr std::string_view kLines[] = {
      "  ~~~~~~~~~~~~~~~~~",
      "  Nimbrel - version 3.50, the home weather watcher's forecaster",
      "  For help, questions or to report a problem, see the README",
      "  file that comes with the program: it tells where problems",
      "  are reported and how to describe what happened.",
  };
  copy.EmptyLines(6, location);
  for (std::string_view line : kLines) copy.Line(line, location);
  copy.EmptyLines(4, location);
}

}  // namespace nimbrel
