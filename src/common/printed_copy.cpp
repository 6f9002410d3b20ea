/*
 * Carries one printed copy from BeginCopy to either FinishCopy or CancelCopy, with open_ telling
 * whether it can still be printed on. The first failure of a line closes it through Drop, and
 * lines sent later are silently skipped, so callers need not test after each one. OptionalCopy
 * forwards the same calls when a copy was asked for and otherwise prints nothing.
 */
#include "common/printed_copy.h"

#include "common/version.h"
#include "errors/host_errors.h"

namespace nimbrel {

PrintedCopy::PrintedCopy(Printer& printer, FaultSink& faults, Location location)
    : printer_(printer), faults_(faults) {
  open_ = true;
  if (const PrinterFailure failure = printer_.BeginCopy(); failure != PrinterFailure::kNone) {
    // An exception leaving a constructor runs no destructor of the object, so the cancel has to
    // come from Drop, before the failure is raised.
    Drop(failure, location);
  }
}

PrintedCopy::~PrintedCopy() {
  if (open_) printer_.CancelCopy();
}

void PrintedCopy::Line(std::string_view cp437, Location location) {
  if (!open_) return;
  if (const PrinterFailure failure = printer_.PrintLine(cp437); failure != PrinterFailure::kNone) {
    Drop(failure, location);
  }
}

void PrintedCopy::EmptyLines(int count, Location location) {
  // If the second of six fails, the other four return at once from Line.
  for (int i = 0; i < count; ++i) Line("", location);
}

bool PrintedCopy::Finish(Location location) {
  if (!open_) return true;
  // Closed before the hand-over, so that the destructor never cancels a copy already given to the
  // printer.
  open_ = false;
  const PrinterFailure failure = printer_.FinishCopy();
  RaisePrinterFailure(faults_, failure, location);
  return failure == PrinterFailure::kNone;
}

// The copy is given up before the trap shows the failure: when the trap
// lets the command go on, it goes on without printing.
void PrintedCopy::Drop(PrinterFailure failure, Location location) {
  open_ = false;
  printer_.CancelCopy();
  RaisePrinterFailure(faults_, failure, location);
}

OptionalCopy::OptionalCopy(Printer& printer, FaultSink& faults, bool wanted, Location location) {
  if (wanted) copy_.emplace(printer, faults, location);
}

void OptionalCopy::Line(std::string_view cp437, Location location) {
  if (copy_) copy_->Line(cp437, location);
}

void OptionalCopy::EmptyLines(int count, Location location) {
  if (copy_) copy_->EmptyLines(count, location);
}

void OptionalCopy::Footer(Location location) {
  if (copy_) PrintFooter(*copy_, location);
}

bool OptionalCopy::Finish(Location location) {
  // No copy asked for counts as success.
  return !copy_ || copy_->Finish(location);
}

void PrintFooter(PrintedCopy& copy, Location location) {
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
