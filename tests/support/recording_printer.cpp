#include "support/recording_printer.h"

namespace nimbrel::testing {

int RecordingPrinter::BeginCopy() {
  if (begin_failure_ != 0) return begin_failure_;
  open_ = true;
  current_.clear();
  return 0;
}

int RecordingPrinter::PrintLine(std::string_view cp437) {
  ++lines_tried_;
  if (auto found = line_failures_.find(lines_tried_); found != line_failures_.end()) {
    return found->second;
  }
  current_.emplace_back(cp437);
  return 0;
}

int RecordingPrinter::FinishCopy() {
  if (open_) copies_.push_back(current_);
  open_ = false;
  current_.clear();
  return 0;
}

void RecordingPrinter::CancelCopy() {
  if (open_) ++cancelled_;
  open_ = false;
}

}  // namespace nimbrel::testing
