/*
 * Gathers a copy's lines after BeginCopy and adds them to the finished copies only when FinishCopy
 * is not set to fail.
 */
#include "support/recording_printer.h"

namespace nimbrel::testing {

PrinterFailure RecordingPrinter::BeginCopy() {
  if (begin_failure_ != PrinterFailure::kNone) return begin_failure_;
  open_ = true;
  current_.clear();
  return PrinterFailure::kNone;
}

PrinterFailure RecordingPrinter::PrintLine(std::string_view cp437) {
  ++lines_tried_;
  if (auto found = line_failures_.find(lines_tried_); found != line_failures_.end()) {
    return found->second;
  }
  current_.emplace_back(cp437);
  return PrinterFailure::kNone;
}

PrinterFailure RecordingPrinter::FinishCopy() {
  // Runs before the copy is added, so `look` still finds its lines in current().
  if (handed_over_) handed_over_();
  if (open_ && finish_failure_ == PrinterFailure::kNone) copies_.push_back(current_);
  open_ = false;
  current_.clear();
  return finish_failure_;
}

void RecordingPrinter::CancelCopy() {
  if (open_) ++cancelled_;
  open_ = false;
}

}  // namespace nimbrel::testing
