// A printer for tests: it keeps every line of every finished copy and can be
// told to fail any step with any of the printer's failures.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/printer.h"

namespace nimbrel::testing {

class RecordingPrinter final : public Printer {
 public:
  // The `nth` line (from 1, counted over the whole run) fails with `failure`.
  void FailLine(int nth, PrinterFailure failure) { line_failures_[nth] = failure; }
  void FailBegin(PrinterFailure failure) { begin_failure_ = failure; }
  // The handing over of every finished copy fails with `failure`.
  void FailFinish(PrinterFailure failure) { finish_failure_ = failure; }
  // Runs `look` as each copy is handed over, as the spooler starts on it.
  void WhenHandedOver(std::function<void()> look) { handed_over_ = std::move(look); }

  PrinterFailure BeginCopy() override;
  PrinterFailure PrintLine(std::string_view cp437) override;
  PrinterFailure FinishCopy() override;
  void CancelCopy() override;

  // Finished copies, each a list of lines; and lines of a copy under way.
  const std::vector<std::vector<std::string>>& copies() const { return copies_; }
  const std::vector<std::string>& current() const { return current_; }
  int cancelled() const { return cancelled_; }
  int lines_tried() const { return lines_tried_; }

 private:
  std::map<int, PrinterFailure> line_failures_;
  PrinterFailure begin_failure_ = PrinterFailure::kNone;
  PrinterFailure finish_failure_ = PrinterFailure::kNone;
  std::function<void()> handed_over_;
  int lines_tried_ = 0;
  int cancelled_ = 0;
  bool open_ = false;
  std::vector<std::string> current_;
  std::vector<std::vector<std::string>> copies_;
};

}  // namespace nimbrel::testing
