#include "common/printed_copy.h"

#include "common/version.h"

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

OptionalCopy::OptionalCopy(Printer& printer, PrinterFaultSink& faults, bool wanted, int location) {
  if (wanted) copy_.emplace(printer, faults, location);
}

void OptionalCopy::Line(std::string_view cp437, int location) {
  if (copy_) copy_->Line(cp437, location);
}

void OptionalCopy::EmptyLines(int count, int location) {
  if (copy_) copy_->EmptyLines(count, location);
}

void OptionalCopy::FooterAndFinish(int footer_location, int finish_location) {
  if (!copy_) return;
  PrintFooter(*copy_, footer_location);
  copy_->Finish(finish_location);
}

void PrintFooter(PrintedCopy& copy, int location) {
  static constexpr std::string_view kLines[] = {
      "  ~~~~~~~~~~~~~~~~~",
      "  " NIMBREL_TITLE ", the home weather watcher's forecaster",
      "  For help, questions or to report a problem, see the README",
      "  file that comes with the program: it tells where problems",
      "  are reported and how to describe what happened.",
  };
  copy.EmptyLines(6, location);
  for (std::string_view line : kLines) copy.Line(line, location);
  copy.EmptyLines(4, location);
}

}  // namespace nimbrel
