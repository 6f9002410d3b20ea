// The system line printer: printed copies made of text lines. Each copy is
// begun, written line by line and finished; a failing step answers with the
// error code the trap knows it by (24, 25, 27 or 68), or 0 when it worked.
#pragma once

#include <string_view>

namespace nimbrel {

class Printer {
 public:
  virtual ~Printer() = default;
  virtual int BeginCopy() = 0;
  // One line of code-page-437 text, without its line end.
  virtual int PrintLine(std::string_view cp437) = 0;
  // Hands the finished copy over to be printed.
  virtual int FinishCopy() = 0;
  // Drops a copy that was abandoned part-way.
  virtual void CancelCopy() = 0;
};

}  // namespace nimbrel
