// The system line printer: printed copies made of text lines. Each copy is
// begun, written line by line and finished; each step answers with what went
// wrong, in the printer's own terms, or kNone when it worked. A copy goes to
// paper only once it is finished: one abandoned part-way is never printed.
#pragma once

#include <string_view>

namespace nimbrel {

enum class PrinterFailure {
  kNone,         // the step worked
  kTimedOut,     // the printer did not answer in time
  kFault,        // the copy could not be kept or handed over whole
  kOutOfPaper,   // the printer has no paper left
  kUnavailable,  // there is no printer to print with, or it refused the copy
};

class Printer {
 public:
  virtual ~Printer() = default;
  virtual PrinterFailure BeginCopy() = 0;
  // One line of code-page-437 text, without its line end.
  virtual PrinterFailure PrintLine(std::string_view cp437) = 0;
  // Hands the finished copy over to be printed, whole.
  virtual PrinterFailure FinishCopy() = 0;
  // Drops a copy that was abandoned part-way.
  virtual void CancelCopy() = 0;
};

}  // namespace nimbrel
