// A printer for tests: it keeps every line of every finished copy and can be
// told to fail any line with any of the printer errors.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/printer.h"

namespace nimbrel::testing {

class RecordingPrinter : public Printer {
 public:
  // The `nth` line (from 1, counted over the whole run) fails with `code`.
  void FailLine(int nth, int code) { line_failures_[nth] = code; }
  void FailBegin(int code) { begin_failure_ = code; }

  int BeginCopy() override;
  int PrintLine(std::string_view cp437) override;
  int FinishCopy() override;
  void CancelCopy() override;

  // Finished copies, each a list of lines; and lines of a copy under way.
  const std::vector<std::vector<std::string>>& copies() const { return copies_; }
  const std::vector<std::string>& current() const { return current_; }
  int cancelled() const { return cancelled_; }
  int lines_tried() const { return lines_tried_; }

 private:
  std::map<int, int> line_failures_;
  int begin_failure_ = 0;
  int lines_tried_ = 0;
  int cancelled_ = 0;
  bool open_ = false;
  std::vector<std::string> current_;
  std::vector<std::vector<std::string>> copies_;
};

}  // namespace nimbrel::testing
